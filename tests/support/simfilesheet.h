// The sheet-on-the-simulator fixture with its messages as "caption: message" lines, for tests
// that compare every page's answer at once: the pages read an instrument that holds odd codes,
// the file saved then is compared with a hand-written one, and a hand-written file loaded is
// written by the pages, whose messages and registers the test then checks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pages/common/regpage.h"
#include "platform/textcodec.h"
#include "tests/support/familyfiletest.h"
#include "tests/support/filebytes.h"
#include "tests/support/sheetfilesim.h"

namespace filetest {

// Lines of a file replaced, first match each.
using Edits = std::vector<std::pair<std::string, std::string>>;

class SimFileSheetTest : public SheetFileSimTest {
protected:
    // Captions and messages in the program's own encoding (GBK, as the tests' literals are).
    static std::string Caption(CRegPage& page) { return page.GetCaption().GetString(); }

    // "读取" on every page, each shown first; none shows a message.
    void ReadPages(const std::vector<CRegPage*>& pages = {}) {
        for (const auto& [page, boxes] : ReadEveryPage(pages))
            EXPECT_EQ(boxes, std::vector<CString>{}) << platform::GbkToUtf8(Caption(*page));
    }
    // "写入" on every page, each shown first: "caption: message" of each page in order.
    std::vector<std::string> WritePages(const std::vector<CRegPage*>& pages = {}) {
        std::vector<std::string> out;
        for (const auto& [page, boxes] : WriteEveryPage(pages))
            for (const CString& box : boxes) out.push_back(Caption(*page) + ": " + box.GetString());
        return out;
    }
    // Every page shows "写入成功".
    static std::vector<std::string> AllWritten(const std::vector<CRegPage*>& pages) {
        std::vector<std::string> out;
        for (CRegPage* page : pages) out.push_back(Caption(*page) + ": 写入成功");
        return out;
    }
    // The messages of WritePages when every page writes but those that refuse ("caption: text").
    static std::vector<std::string> WrittenBut(const std::vector<CRegPage*>& pages, const std::vector<std::string>& refusals) {
        std::vector<std::string> out = AllWritten(pages);
        auto caption = [](const std::string& line) { return line.substr(0, line.find(':')); };
        for (const std::string& refusal : refusals)
            for (std::string& line : out)
                if (caption(line) == caption(refusal)) line = refusal;
        return out;
    }

    // The file the file page saves, and a file loaded through it, with no message.
    std::string SaveFileQuietly() {
        const std::string bytes = SaveFile();
        EXPECT_EQ(Boxes(), std::vector<CString>{});
        return bytes;
    }
    void LoadFileQuietly(const std::string& bytes) {
        LoadFile(bytes);
        EXPECT_EQ(Boxes(), std::vector<CString>{});
    }

    static std::string Edited(std::string file, const Edits& edits) {
        for (const auto& [from, to] : edits) file = Replaced(file, from, to);
        return file;
    }
    // The instrument holds what it held: every register and every item of every bank.
    static void ExpectSameInstrument(const sim::InstrumentSim::Snapshot& now, const sim::InstrumentSim::Snapshot& was) {
        for (size_t r = 0; r < now.regs.size() && r < was.regs.size(); ++r)
            EXPECT_EQ(now.regs[r], was.regs[r]) << "register " << r;
        ASSERT_EQ(now.cells.size(), was.cells.size());
        for (size_t b = 0; b < now.cells.size(); ++b) EXPECT_EQ(now.cells[b], was.cells[b]) << "bank " << b;
    }
};

}  // namespace filetest
