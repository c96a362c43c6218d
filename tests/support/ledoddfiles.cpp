#include "tests/support/ledoddfiles.h"

#include "core/maindlg.h"
#include "core/modeltable.h"
#include "pages/common/regpage.h"
#include "platform/headless.h"
#include "tests/sim/modelbanks.h"
#include "tests/support/familyfiletest.h"
#include "tests/support/filebytes.h"
#include "tests/support/goldenfiles.h"

namespace oddfiles {

void PrintTo(const OddCase& c, std::ostream* os) { *os << c.golden; }

void OddCodesFileTest::SetUp() {
    m_golden = filetest::Slurp((filetest::TestsDir() / GetParam().golden).string());  // before the working folder
    PageSimTest::SetUp();
}

void OddCodesFileTest::TearDown() {
    m_onSim.clear();
    PageSimTest::TearDown();
}

CSetCfgSheet& OddCodesFileTest::OpenSheet() {
    const int model = GetParam().model;
    main.m_nModelIndex = model;
    main.m_strVersion = filetest::GoldenFiles().at(model).version;
    m_onSim.push_back(std::make_unique<CSetCfgSheet>(g_strModelNames[model] + g_strAppVersion, &main, 0));
    CSetCfgSheet& s = *m_onSim.back();
    EXPECT_TRUE(s.Create());
    return s;
}

void OddCodesFileTest::OnEveryPage(CSetCfgSheet& s, void (CRegPage::*handler)(), const std::vector<CString>& boxes) {
    for (int i = 0; i < s.GetPageCount(); ++i) {
        auto* page = dynamic_cast<CRegPage*>(s.GetPage(i));
        if (!page) continue;
        ASSERT_TRUE(s.SetActivePage(page));
        headless::ClearMessageBoxes();
        (page->*handler)();
        EXPECT_EQ(Boxes(), boxes) << "page " << i;
    }
}

void OddCodesFileTest::Hold(const std::vector<HeldReg>& regs) {
    for (const HeldReg& h : regs) {
        if (h.sel < 0) sim.SetReg(h.reg, h.value);
        else sim.SetItemReg(static_cast<uint16_t>(h.sel), h.item, h.reg, h.value);
    }
}

void OddCodesFileTest::ExpectReadSavesTheGolden() {
    ASSERT_FALSE(m_golden.empty());
    sim::SetUpModel(sim, GetParam().model);
    sim.ClearAll();
    Hold(GetParam().held);
    CSetCfgSheet& s = OpenSheet();
    OnEveryPage(s, &CRegPage::OnRead, {});
    ASSERT_TRUE(s.SetActivePage(&s.m_jlyV32CfgFile));
    EXPECT_EQ(SaveNewFile(s), m_golden);
    EXPECT_EQ(Boxes(), std::vector<CString>{});
}

void OddCodesFileTest::ExpectLoadedGoldenSendsTheCodes() {
    ExpectReadSavesTheGolden();
    m_onSim.clear();
    sim.ClearAll();
    CSetCfgSheet& s = OpenSheet();
    OnEveryPage(s, &CRegPage::OnRead, {});
    ASSERT_TRUE(s.SetActivePage(&s.m_jlyV32CfgFile));
    LoadFile(s, m_golden);
    ASSERT_EQ(Boxes(), std::vector<CString>{});
    OnEveryPage(s, &CRegPage::OnWrite, {"写入成功"});
    std::vector<HeldReg> expected = GetParam().held;
    for (const HeldReg& d : GetParam().sent)
        for (HeldReg& h : expected)
            if (h.sel == d.sel && h.item == d.item && h.reg == d.reg) h.value = d.value;
    for (const HeldReg& h : expected) {
        const uint16_t now =
            h.sel < 0 ? sim.GetReg(h.reg) : sim.GetItemReg(static_cast<uint16_t>(h.sel), h.item, h.reg);
        EXPECT_EQ(now, h.value) << "register " << h.reg << " of item " << h.item << " at select " << h.sel;
    }
}

void OddCodesFileTest::ExpectNegativeIndexesRefused() {
    ExpectReadSavesTheGolden();
    CSetCfgSheet& s = *m_onSim.back();
    CRegPage* owner = nullptr;
    for (int i = 0; i < s.GetPageCount() && !owner; ++i) {
        auto* page = dynamic_cast<CRegPage*>(s.GetPage(i));
        if (page && page->FindMember("baud")) owner = page;
    }
    ASSERT_NE(owner, nullptr);
    const std::pair<const char*, CString> cases[] = {{"baud=-1\n", "请选择波特率"},
                                                     {"baud=-2\n", "波特率超出范围(0～255)"}};
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        ASSERT_TRUE(s.SetActivePage(&s.m_jlyV32CfgFile));
        LoadFile(s, filetest::Replaced(m_golden, "baud=255\n", line));
        ASSERT_EQ(Boxes(), std::vector<CString>{});
        ASSERT_TRUE(s.SetActivePage(owner));
        ClearRequests();
        headless::ClearMessageBoxes();
        owner->OnWrite();
        EXPECT_EQ(Boxes(), std::vector<CString>{message});
        for (const auto& pdu : Pdus()) EXPECT_NE(pdu.at(0), 0x10);
    }
}

}  // namespace oddfiles
