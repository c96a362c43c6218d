// A whole configuration sheet against the instrument simulator, for the tests that follow values
// from the instrument into a configuration file and from a file back into the instrument: the
// registers the instrument holds, every page read ("读取") and written ("写入") in turn, and the
// file page saving and loading files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/setcfgsheet.h"
#include "platform/cstring.h"
#include "tests/support/filesheets.h"
#include "tests/support/pagesimfixture.h"
#include "tests/support/typearg.h"

namespace filetest {

// A register of an item behind a select register (and item `parent` of that bank's parent
// bank), or a plain register (sel 0), with its value.
struct SimReg {
    uint16_t sel, item, addr, value;
    int parent = 0;
};

// The simulator holds the values.
void HoldRegs(sim::InstrumentSim& sim, const std::vector<SimReg>& regs);

}  // namespace filetest

class SheetFileSimTest : public PageSimTest, protected filetest::FileSheets {
protected:
    void TearDown() override;

    // The simulator set up as the simulator program plays `model`, the main window on it in
    // `version`; then (Open) the type's sheet, opened on its first page. OpenOnSim does both on
    // an instrument with every register 0 (but its id) and every select bank of the type.
    void UseType(TypeArg model, const char* version);
    CSetCfgSheet& Open();
    CSetCfgSheet& OpenOnSim(TypeArg model, const char* version);

    // The pages with registers, in the sheet's order.
    std::vector<CRegPage*> RegPages() const;
    // The messages each page with buttons (or each of pages) shows on "读取" (or "写入"), in
    // page order, each page shown first; the file page is left out.
    using PageBoxes = std::vector<std::pair<CRegPage*, std::vector<CString>>>;
    PageBoxes ReadEveryPage(const std::vector<CRegPage*>& pages = {});
    PageBoxes WriteEveryPage(const std::vector<CRegPage*>& pages = {});
    // The file page's "保存组态文件" into a new file: its bytes, "" when none was written; and
    // its "打开组态文件" on bytes. Both leave their messages in Boxes().
    std::string SaveFile();
    void LoadFile(const std::string& bytes);

    // A page's tab text and place in the sheet, for failure messages.
    std::string PageName(CRegPage* page) const;
    // Every page reads with no message; written back, the instrument holds what it held; the
    // file saved then equals golden.
    void ExpectReadWrittenBackAndSaved(const std::string& golden);
    // file loads with no message, and every page then writes ("写入成功") but the pages in
    // refusals, which show their message instead.
    using Refusals = std::vector<std::pair<CRegPage*, std::string>>;
    void ExpectLoadedAndWritten(const std::string& file, const Refusals& refusals);

    // The instrument holds the values; holds them still.
    void Hold(const std::vector<filetest::SimReg>& regs);
    void ExpectHeld(const std::vector<filetest::SimReg>& regs);

    std::unique_ptr<CSetCfgSheet> m_sheet;

private:
    PageBoxes OnEveryPage(bool write, const std::vector<CRegPage*>& pages);
};
