/*
 * Drives a whole configuration sheet against the simulator: sets up the type, opens the sheet,
 * presses read or write page by page, and saves or loads files through the file page. UseType
 * comes before Open, which hands the main window to the new sheet, and the other steps need the
 * open sheet in m_sheet. The two long checks chain these steps into round trips between instrument
 * and file.
 */
#include "tests/support/sheetfilesim.h"

#include "pages/common/regpage.h"
#include "platform/headless.h"
#include "platform/textcodec.h"
#include "tests/sim/modelbanks.h"
#include "tests/support/typearg.h"

// The sheet was built with a pointer to main, so its window and then the sheet itself go before
// the base fixture is torn down.
void SheetFileSimTest::TearDown() {
    if (m_sheet && m_sheet->m_hWnd) m_sheet->DestroyWindow();
    m_sheet.reset();
    PageSimTest::TearDown();
}

void SheetFileSimTest::UseType(TypeArg model, const char* version) {
    sim::SetUpModel(sim, model);
    main.m_nModelIndex = model;
    main.m_strVersion = version;
}

// May be called again in one test: the earlier window is destroyed first, then its sheet is
// replaced. The returned reference holds until the next Open or TearDown.
CSetCfgSheet& SheetFileSimTest::Open() {
    if (m_sheet && m_sheet->m_hWnd) m_sheet->DestroyWindow();
    m_sheet = std::make_unique<CSetCfgSheet>("参数设置", &main, 0);
    EXPECT_TRUE(m_sheet->Create());
    return *m_sheet;
}

CSetCfgSheet& SheetFileSimTest::OpenOnSim(TypeArg model, const char* version) {
    UseType(model, version);
    // Clearing follows the set-up, so register values the set-up put there do not remain.
    sim.ClearAll();
    return Open();
}

std::vector<CRegPage*> SheetFileSimTest::RegPages() const {
    std::vector<CRegPage*> pages;
    for (int i = 0; i < m_sheet->GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CRegPage*>(m_sheet->GetPage(i))) pages.push_back(page);
    return pages;
}

SheetFileSimTest::PageBoxes SheetFileSimTest::OnEveryPage(bool write, const std::vector<CRegPage*>& pages) {
    PageBoxes out;
    for (CRegPage* page : pages.empty() ? RegPages() : pages) {
        EXPECT_TRUE(m_sheet->SetActivePage(page));
        // Cleared once the page is shown, so the list recorded below holds the button's messages
        // alone.
        headless::ClearMessageBoxes();
        if (write) page->OnWrite();
        else page->OnRead();
        out.emplace_back(page, Boxes());
    }
    headless::ClearMessageBoxes();
    return out;
}

SheetFileSimTest::PageBoxes SheetFileSimTest::ReadEveryPage(const std::vector<CRegPage*>& pages) {
    return OnEveryPage(false, pages);
}
SheetFileSimTest::PageBoxes SheetFileSimTest::WriteEveryPage(const std::vector<CRegPage*>& pages) {
    return OnEveryPage(true, pages);
}

std::string SheetFileSimTest::SaveFile() {
    EXPECT_TRUE(m_sheet->SetActivePage(&m_sheet->m_jlyV32CfgFile));
    return SaveNewFile(*m_sheet);
}

void SheetFileSimTest::LoadFile(const std::string& bytes) {
    EXPECT_TRUE(m_sheet->SetActivePage(&m_sheet->m_jlyV32CfgFile));
    // The base is named because this method hides the two-argument one of the same name.
    FileSheets::LoadFile(*m_sheet, bytes);
}

std::string SheetFileSimTest::PageName(CRegPage* page) const {
    return platform::GbkToUtf8(page->GetCaption().GetString()) + " (page " + std::to_string(m_sheet->GetPageIndex(page)) +
           ")";
}

void SheetFileSimTest::ExpectReadWrittenBackAndSaved(const std::string& golden) {
    for (const auto& [page, boxes] : ReadEveryPage()) EXPECT_EQ(boxes, std::vector<CString>{}) << PageName(page);
    // Taken after the reads and before the writes, so a difference below comes from writing back.
    const sim::InstrumentSim::Snapshot read = sim.Save();
    for (const auto& [page, boxes] : WriteEveryPage())
        EXPECT_EQ(boxes, std::vector<CString>{"写入成功"}) << PageName(page);
    EXPECT_EQ(sim.Save().cells, read.cells);
    EXPECT_EQ(sim.Save().regs, read.regs);
    // SaveFile gives an empty string when no file was written, so an empty golden would match a
    // refused save.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(SaveFile(), golden);
    EXPECT_EQ(Boxes(), std::vector<CString>{});
}

void SheetFileSimTest::ExpectLoadedAndWritten(const std::string& file, const Refusals& refusals) {
    LoadFile(file);
    // Stops here if the load showed a message, as the writes would then not tell about the file's
    // values.
    ASSERT_EQ(Boxes(), std::vector<CString>{});
    for (const auto& [page, boxes] : WriteEveryPage()) {
        CString expected = "写入成功";
        // A page listed in refusals must show its own message and nothing else; pages not listed
        // must report success.
        for (const auto& [refusing, message] : refusals)
            if (refusing == page) expected = message.c_str();
        EXPECT_EQ(boxes, std::vector<CString>{expected}) << PageName(page);
    }
}

void filetest::HoldRegs(sim::InstrumentSim& sim, const std::vector<SimReg>& regs) {
    // A select register of 0 means a plain register, for which item and parent are ignored.
    for (const SimReg& r : regs)
        if (r.sel)
            sim.SetItemReg(r.sel, r.item, r.addr, r.value, r.parent);
        else
            sim.SetReg(r.addr, r.value);
}

void SheetFileSimTest::Hold(const std::vector<filetest::SimReg>& regs) { filetest::HoldRegs(sim, regs); }

void SheetFileSimTest::ExpectHeld(const std::vector<filetest::SimReg>& regs) {
    for (const filetest::SimReg& r : regs)
        EXPECT_EQ(r.sel ? sim.GetItemReg(r.sel, r.item, r.addr, r.parent) : sim.GetReg(r.addr), r.value)
            << "register " << r.addr << " of item " << r.item << "/" << r.parent;
}
