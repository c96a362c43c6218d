// A configuration sheet on the simulator and its file page: the pages read an instrument that
// holds odd codes, the file saved then is compared with a hand-written one, and a hand-written
// file loaded is written by the pages, whose messages and registers the test then checks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/setcfgsheet.h"
#include "pages/common/regpage.h"
#include "platform/headless.h"
#include "platform/textcodec.h"
#include "tests/sim/modelbanks.h"
#include "tests/support/familyfiletest.h"
#include "tests/support/filebytes.h"
#include "tests/support/filesheets.h"
#include "tests/support/pagesimfixture.h"

namespace filetest {

// A register of an item behind a select register (and item `parent` of that bank's parent
// bank), or a plain register (sel 0), with its value.
struct SimReg {
    uint16_t sel, item, addr, value;
    int parent = 0;
};

// Lines of a file replaced, first match each.
using Edits = std::vector<std::pair<std::string, std::string>>;

class SimFileSheetTest : public PageSimTest, protected FileSheets {
protected:
    // The sheet of `model` on an instrument of that type with every register 0 (but its id)
    // and every select bank of the type.
    CSetCfgSheet& OpenOnSim(int model, const char* version) {
        sim::SetUpModel(sim, model);
        sim.ClearAll();
        main.m_nModelIndex = model;
        main.m_strVersion = version;
        m_sheet = std::make_unique<CSetCfgSheet>("参数设置", &main, 0);
        EXPECT_TRUE(m_sheet->Create());
        return *m_sheet;
    }
    void TearDown() override {
        if (m_sheet) m_sheet->DestroyWindow();
        m_sheet.reset();
        PageSimTest::TearDown();
    }

    // The pages with registers, in the sheet's order (pages: only these, when given).
    std::vector<CRegPage*> RegPages(CSetCfgSheet& s, std::vector<CRegPage*> pages = {}) {
        if (!pages.empty()) return pages;
        for (int i = 0; i < s.GetPageCount(); ++i)
            if (auto* page = dynamic_cast<CRegPage*>(s.GetPage(i))) pages.push_back(page);
        return pages;
    }
    // Captions and messages in the program's own encoding (GBK, as the tests' literals are).
    static std::string Caption(CRegPage& page) { return page.GetCaption().GetString(); }

    // "读取" on every page, each shown first; none shows a message.
    void ReadPages(CSetCfgSheet& s, std::vector<CRegPage*> pages = {}) {
        for (CRegPage* page : RegPages(s, std::move(pages))) {
            SCOPED_TRACE(platform::GbkToUtf8(Caption(*page)));
            ASSERT_TRUE(s.SetActivePage(page));
            headless::ClearMessageBoxes();
            page->OnRead();
            EXPECT_EQ(Boxes(), std::vector<CString>{});
        }
    }

    // "写入" on every page, each shown first: "caption: message" of each page in order.
    std::vector<std::string> WritePages(CSetCfgSheet& s, std::vector<CRegPage*> pages = {}) {
        std::vector<std::string> out;
        for (CRegPage* page : RegPages(s, std::move(pages))) {
            EXPECT_TRUE(s.SetActivePage(page));
            headless::ClearMessageBoxes();
            page->OnWrite();
            for (const CString& box : Boxes()) out.push_back(Caption(*page) + ": " + box.GetString());
        }
        return out;
    }
    // Every page shows "写入成功".
    static std::vector<std::string> AllWritten(const std::vector<CRegPage*>& pages) {
        std::vector<std::string> out;
        for (CRegPage* page : pages) out.push_back(Caption(*page) + ": 写入成功");
        return out;
    }

    // The file the file page saves, and a file loaded through it with no message.
    std::string SaveFile(CSetCfgSheet& s) {
        EXPECT_TRUE(s.SetActivePage(&s.m_jlyV32CfgFile));
        const std::string bytes = SaveNewFile(s);
        EXPECT_EQ(Boxes(), std::vector<CString>{});
        return bytes;
    }
    void LoadFile(CSetCfgSheet& s, const std::string& bytes) {
        EXPECT_TRUE(s.SetActivePage(&s.m_jlyV32CfgFile));
        FileSheets::LoadFile(s, bytes);
        EXPECT_EQ(Boxes(), std::vector<CString>{});
    }

    // The instrument holds the values, or holds them already.
    void Hold(const std::vector<SimReg>& regs) {
        for (const SimReg& r : regs)
            if (r.sel)
                sim.SetItemReg(r.sel, r.item, r.addr, r.value, r.parent);
            else
                sim.SetReg(r.addr, r.value);
    }
    void ExpectHeld(const std::vector<SimReg>& regs) {
        for (const SimReg& r : regs)
            EXPECT_EQ(r.sel ? sim.GetItemReg(r.sel, r.item, r.addr, r.parent) : sim.GetReg(r.addr), r.value)
                << "register " << r.addr << " of item " << r.item;
    }
    static std::string Edited(std::string file, const Edits& edits) {
        for (const auto& [from, to] : edits) file = Replaced(file, from, to);
        return file;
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

    // The instrument holds what it held: every register and every item of every bank.
    static void ExpectSameInstrument(const sim::InstrumentSim::Snapshot& now, const sim::InstrumentSim::Snapshot& was) {
        for (size_t r = 0; r < now.regs.size() && r < was.regs.size(); ++r)
            EXPECT_EQ(now.regs[r], was.regs[r]) << "register " << r;
        ASSERT_EQ(now.cells.size(), was.cells.size());
        for (size_t b = 0; b < now.cells.size(); ++b) EXPECT_EQ(now.cells[b], was.cells[b]) << "bank " << b;
    }

    std::unique_ptr<CSetCfgSheet> m_sheet;
};

}  // namespace filetest
