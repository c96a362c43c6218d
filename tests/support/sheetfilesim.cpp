#include "tests/support/sheetfilesim.h"

#include <fstream>

#include "pages/common/regpage.h"
#include "platform/headless.h"
#include "tests/sim/modelbanks.h"
#include "tests/support/filebytes.h"

void SheetFileSimTest::TearDown() {
    if (m_sheet && m_sheet->m_hWnd) m_sheet->DestroyWindow();
    m_sheet.reset();
    PageSimTest::TearDown();
}

void SheetFileSimTest::UseType(int model, const char* version) {
    sim::SetUpModel(sim, model);
    main.m_nModelIndex = model;
    main.m_strVersion = version;
}

CSetCfgSheet& SheetFileSimTest::Open() {
    m_sheet = std::make_unique<CSetCfgSheet>("参数设置", &main, 0);
    EXPECT_TRUE(m_sheet->Create());
    return *m_sheet;
}

SheetFileSimTest::PageBoxes SheetFileSimTest::OnEveryPage(bool write) {
    PageBoxes out;
    for (int i = 0; i < m_sheet->GetPageCount(); ++i) {
        auto* page = dynamic_cast<CRegPage*>(m_sheet->GetPage(i));
        if (!page) continue;
        EXPECT_TRUE(m_sheet->SetActivePage(page));
        headless::ClearMessageBoxes();
        if (write) page->OnWrite();
        else page->OnRead();
        out.emplace_back(page, Boxes());
    }
    headless::ClearMessageBoxes();
    return out;
}

SheetFileSimTest::PageBoxes SheetFileSimTest::ReadEveryPage() { return OnEveryPage(false); }
SheetFileSimTest::PageBoxes SheetFileSimTest::WriteEveryPage() { return OnEveryPage(true); }

std::string SheetFileSimTest::SaveFile() {
    const std::string path = "sheet" + std::to_string(++m_files) + ".kvf";
    EXPECT_TRUE(m_sheet->SetActivePage(&m_sheet->m_jlyV32CfgFile));
    headless::ClearMessageBoxes();
    headless::AnswerFileDialog(path.c_str());
    EXPECT_TRUE(headless::Click(m_sheet->m_jlyV32CfgFile, 1022));
    std::ifstream written(path, std::ios::binary);
    return written ? filetest::Slurp(path) : std::string();
}

void SheetFileSimTest::LoadFile(const std::string& bytes) {
    const std::string path = "sheet" + std::to_string(++m_files) + ".kvf";
    filetest::Spit(path, bytes);
    EXPECT_TRUE(m_sheet->SetActivePage(&m_sheet->m_jlyV32CfgFile));
    headless::ClearMessageBoxes();
    headless::AnswerFileDialog(path.c_str());
    EXPECT_TRUE(headless::Click(m_sheet->m_jlyV32CfgFile, 1087));
}
