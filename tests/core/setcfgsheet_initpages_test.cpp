// Each initialisation page on the configuration sheet, which does not add it
// by itself: the page the type's row names reaches the main window through the
// sheet and initialises the simulated instrument from an order code and from
// its lists.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/setcfgsheet.h"
#include "core/types/typerow.h"
#include "platform/headless.h"
#include "tests/support/initfixture.h"

namespace {

using Texts = std::vector<CString>;

// A type of each LED order-code page; the page is the one the type's row names.
struct SheetCase {
    const char* name;
    TypeId type;
    const char* version;
    int edit;
    const char* code;
    size_t frames;  // requests of one initialisation
};

const SheetCase kCases[] = {
    {"flow meter", TypeId::LG00, "V4.00", 1704, "DUZ-LG00B-27/27/X-1/5/2/D1/", 5},
    {"manual station", TypeId::RH00, "V5.00", 1704, "DUZ-RH00A-27/X-K1/1/2/D1/", 1},
    {"regulator", TypeId::RD01, "V4.00", 1704, "DUZ-RD30A-27/X-5/5/1/Y2/", 4},
    {"sixty-segment program regulator", TypeId::RF00_60, "V4.00", 1691, "DUZ-RF00A-27-K3/X/X/D3/", 8},
    {"fifty-segment program regulator", TypeId::RF00_50, "V4.00", 1691, "DUZ-RF01A-27-K3/X/X/D3/", 1},
    {"single-loop indicator", TypeId::RB00, "V5.00", 1691, "DUZ-RB00A-27-X/X/3/D1/", 1},
    {"dual-loop indicator", TypeId::RC00, "V4.00", 1703, "DUZ-RC00A-27/27-X/X/1/D1/Q", 3},
    {"volume meter", TypeId::LG20, "V4.00", 1691, "DUZ-LG20A-27-X/X/X/D3/", 3},
    {"heat meter", TypeId::LG10, "V5.00", 1704, "DUZ-LG10A-X/X/X-X/X/X/X/", 1},
    {"patrol meter", TypeId::LJ00, "V4.00", 1691, "DUZ-LJ10A-27-01/1/D1/", 1},
    {"four-channel patrol meter", TypeId::LJ40, "V5.00", 1691, "DUZ-LJ40A-27-01/2/D1/", 1},
    {"simple regulator", TypeId::KM00, "V4.00", 1691, "no order-code route", 1},
};

class InitPagesOnSheet : public InitPageTest {
protected:
    void TearDown() override {
        if (m_sheet) m_sheet->DestroyWindow();
        m_sheet.reset();
        InitPageTest::TearDown();
    }
    std::unique_ptr<CSetCfgSheet> m_sheet;
};

TEST_F(InitPagesOnSheet, EachPageInitialisesFromAnOrderCodeAndFromItsLists) {
    for (const SheetCase& c : kCases) {
        SCOPED_TRACE(c.name);
        if (m_sheet) m_sheet->DestroyWindow();
        UseModel(c.type);
        main.m_strVersion = c.version;
        m_sheet = std::make_unique<CSetCfgSheet>("参数设置", &main, 0);
        auto* found = dynamic_cast<COrderInitPage*>(InitPageOf(*m_sheet, TypeRowOf(c.type)));
        ASSERT_NE(found, nullptr);
        COrderInitPage& page = *found;
        m_sheet->AddPage(&page);
        ASSERT_TRUE(m_sheet->Create());
        ASSERT_TRUE(m_sheet->SetActivePage(&page));

        Clear();
        ASSERT_TRUE(headless::Type(page, c.edit, c.code));
        ASSERT_TRUE(headless::Click(page, 1089));
        EXPECT_EQ(Frames().size(), c.frames);
        EXPECT_EQ(Boxes(), Texts{"初始化成功"});
        const auto byCode = Frames();

        // The same settings from the lists give the same frames.
        Clear();
        ASSERT_TRUE(headless::Type(page, c.edit, "anything"));
        ASSERT_TRUE(headless::Click(page, 1695));
        ASSERT_TRUE(headless::Click(page, 1089));
        EXPECT_EQ(Frames(), byCode);
        EXPECT_EQ(Boxes(), Texts{"初始化成功"});
    }
}

// Every type but the boards and the LJ03 has a page of the sheet, and no page object stands
// without a type.
TEST_F(InitPagesOnSheet, EachRowNamesAPageOfTheSheetAndEachPageHasARow) {
    CSetCfgSheet sheet("参数设置", nullptr, 0);
    const std::set<TypeId> without = {TypeId::LJ03, TypeId::XB00, TypeId::ZC00Acq, TypeId::ZC00Tx,
                                      TypeId::GA00TAcq};
    std::set<CPropertyPage*> named;
    for (const TypeRow& row : kTypeRows) {
        SCOPED_TRACE(row.name);
        CPropertyPage* page = InitPageOf(sheet, row);
        EXPECT_EQ(page == nullptr, without.count(row.id) == 1);
        if (page) named.insert(page);
    }
    EXPECT_EQ(InitPageOf(sheet, TypeRowOf(TypeId::None)), nullptr);
    const std::set<CPropertyPage*> all = {
        &sheet.m_ledsPidInitDlg, &sheet.m_ledx1Init,     &sheet.m_ledx2InitDlg,   &sheet.m_ledPidInitDlg,
        &sheet.m_ledPPidInitDlg, &sheet.m_ledPPid1InitDlg, &sheet.m_ledManInitDlg, &sheet.m_ledLLInitDlg,
        &sheet.m_ledRLInitDlg,   &sheet.m_ledRjyInitDlg,  &sheet.m_ledXjInitDlg,   &sheet.m_ledXJ4InitDlg,
        &sheet.m_lcdJlyInitDlg,  &sheet.m_dlgJlyV16Init,  &sheet.m_BQ30InitDlg,    &sheet.m_BQ60InitDlg,
        &sheet.m_jlyXB00NInitDlg};
    EXPECT_EQ(named, all);
}

}  // namespace
