// Each initialisation page on the configuration sheet, which does not add it
// by itself: the page reaches the main window through the sheet and
// initialises the simulated instrument from an order code and from its lists.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/setcfgsheet.h"
#include "platform/headless.h"
#include "tests/support/initfixture.h"

namespace {

using Texts = std::vector<CString>;

struct SheetCase {
    const char* name;
    int model;
    const char* version;
    std::function<COrderInitPage&(CSetCfgSheet&)> page;
    int edit;
    const char* code;
    size_t frames;  // requests of one initialisation
};

const SheetCase kCases[] = {
    {"flow meter", 10, "V4.00", [](CSetCfgSheet& s) -> COrderInitPage& { return s.m_ledLLInitDlg; }, 1704,
     "DUZ-LG00B-27/27/X-1/5/2/D1/", 5},
    {"manual station", 9, "V5.00", [](CSetCfgSheet& s) -> COrderInitPage& { return s.m_ledManInitDlg; }, 1704,
     "DUZ-RH00A-27/X-K1/1/2/D1/", 1},
    {"regulator", 5, "V4.00", [](CSetCfgSheet& s) -> COrderInitPage& { return s.m_ledPidInitDlg; }, 1704,
     "DUZ-RD30A-27/X-5/5/1/Y2/", 4},
    {"sixty-segment program regulator", 6, "V4.00",
     [](CSetCfgSheet& s) -> COrderInitPage& { return s.m_ledPPidInitDlg; }, 1691, "DUZ-RF00A-27-K3/X/X/D3/", 8},
    {"fifty-segment program regulator", 8, "V4.00",
     [](CSetCfgSheet& s) -> COrderInitPage& { return s.m_ledPPid1InitDlg; }, 1691, "DUZ-RF01A-27-K3/X/X/D3/", 1},
    {"single-loop indicator", 2, "V5.00", [](CSetCfgSheet& s) -> COrderInitPage& { return s.m_ledx1Init; }, 1691,
     "DUZ-RB00A-27-X/X/3/D1/", 1},
    {"dual-loop indicator", 3, "V4.00", [](CSetCfgSheet& s) -> COrderInitPage& { return s.m_ledx2InitDlg; }, 1703,
     "DUZ-RC00A-27/27-X/X/1/D1/Q", 3},
    {"volume meter", 12, "V4.00", [](CSetCfgSheet& s) -> COrderInitPage& { return s.m_ledRjyInitDlg; }, 1691,
     "DUZ-LG20A-27-X/X/X/D3/", 3},
    {"heat meter", 11, "V5.00", [](CSetCfgSheet& s) -> COrderInitPage& { return s.m_ledRLInitDlg; }, 1704,
     "DUZ-LG10A-X/X/X-X/X/X/X/", 1},
    {"patrol meter", 13, "V4.00", [](CSetCfgSheet& s) -> COrderInitPage& { return s.m_ledXjInitDlg; }, 1691,
     "DUZ-LJ10A-27-01/1/D1/", 1},
    {"four-channel patrol meter", 14, "V5.00", [](CSetCfgSheet& s) -> COrderInitPage& { return s.m_ledXJ4InitDlg; },
     1691, "DUZ-LJ40A-27-01/2/D1/", 1},
    {"simple regulator", 0, "V4.00", [](CSetCfgSheet& s) -> COrderInitPage& { return s.m_ledsPidInitDlg; }, 1691,
     "no order-code route", 1},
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
        UseModel(c.model);
        main.m_strVersion = c.version;
        m_sheet = std::make_unique<CSetCfgSheet>("参数设置", &main, 0);
        COrderInitPage& page = c.page(*m_sheet);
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

}  // namespace
