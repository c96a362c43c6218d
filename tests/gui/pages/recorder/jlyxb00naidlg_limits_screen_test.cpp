// The XT00 channel tags (24 bytes) and units (10) on the analog, digital and custom input
// pages, and a group name (14) on the display page, typed past their limit in a real
// configuration sheet under X, one X key event at a time: each keeps the first whole
// characters that fit, "写入" sends what it shows, and the file saved afterwards holds the same.
// The analog and display pages are saved as limits_xt00_channel_page.ppm and
// limits_xt00_display_page.ppm to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "core/types/typeid.h"
#include "tests/support/filebytes.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/support/pagepdus.h"
#include "tests/support/sourcepath.h"
#include "tests/sim/instrumentsim.h"
#include "tests/sim/modelbanks.h"

namespace {

using filetest::Slurp;
using pagetest::Concat;
using pagetest::FloatRegs;
using pagetest::TextRegs;

// The line of key in block `block` of section `section` of a tab-separated file ("" if none).
std::string LineIn(const std::string& file, const std::string& section, const std::string& block, const std::string& key) {
    size_t at = file.find(section + "\n");
    if (at != std::string::npos) at = file.find("\n" + block + "\n", at);
    if (at != std::string::npos) at = file.find("\n" + key + "\t", at + 1);
    if (at == std::string::npos) return "";
    const size_t end = file.find('\n', at + 1);
    return file.substr(at + 1, end - at - 1);
}

class XtTextsOnScreen : public SheetScreenTest {
protected:
    const char* WorkName() const override { return "xtlimits"; }
    void Tab(int tab) {
        ClickTab(Sheet(), tab);
        ASSERT_EQ(Sheet().GetActivePage(), Sheet().GetPage(tab));
    }
    // The file page's button `id` with path given to the file chooser.
    void FileButton(int id, const std::string& path) {
        Tab(9);
        WhenFileChooser([path](fltkui::FileChooserWindow& c) {
            c.nameField->value(path.c_str());
            c.okButton->do_callback();
        });
        ASSERT_TRUE(ClickButton(Sheet().m_jlyV32CfgFile, id));
    }
};

TEST_F(XtTextsOnScreen, TypedPastTheirLimitAreWhatIsShownSentAndSaved) {
    const int xt00 = IndexOf(TypeId::XT00);
    sim::InstrumentSim& inst = Instrument(xt00);
    ASSERT_TRUE(sim::AddModelBank(inst, xt00, 30));
    ASSERT_TRUE(sim::AddModelBank(inst, xt00, 64));
    ASSERT_TRUE(sim::AddModelBank(inst, xt00, 107));
    inst.SetRegs(100, {2, 1, 0, 4, 1, 3, 6});
    for (int g = 0; g < 5; ++g) inst.SetItemRegs(107, g, 108, Concat({{1}, TextRegs("温度组", 14), {2, 5, 112}}));
    for (int base : {0, 100, 200})
        for (int n = 0; n < 6; ++n)
            inst.SetItemRegs(30, base + n, 31, Concat({TextRegs("TI-101", 24), TextRegs("℃", 10), {0, 1}, FloatRegs(0.0f),
                                                      FloatRegs(100.0f), {0, 3, 25}}));
    ASSERT_TRUE(OpenSheet(xt00, "XT00记录仪"));
    // Every list of the file set, so that the sheet saves one.
    const std::string golden =
        (filetest::SourcePath(__FILE__).parent_path().parent_path().parent_path().parent_path() / "cfgfile/golden/xt00/xt00.kvf")
            .string();
    FileButton(1087, golden);

    struct Case {
        const char* page;
        int tab;
        CJlyXB00NAiDlg& dlg;
        int select;  // of channel 3, the third column
        const char* section;
        const char* tag;
        const char* tagKept;
        const char* unit;
        const char* unitKept;
    };
    CSetCfgSheet& s = Sheet();
    const Case cases[] = {
        {"analog", 6, s.m_jlyXB00NAiDlgAnalog, 2, "[AI Config]", "ABCDEFGHIJKLMNOPQRSTUVWXYZabc",
         "ABCDEFGHIJKLMNOPQRSTUVWX", "Nm3/h-per-day", "Nm3/h-per-"},
        {"digital", 7, s.m_jlyXB00NAiDlgDigital, 102, "[DI Config]", "DI-进口温度进口温度进口温度", "DI-进口温度进口温度进口",
         "A立方米每时", "A立方米每"},
        {"custom", 8, s.m_jlyXB00NAiDlgCustom, 202, "[HMI_Chan Config]", "HMI-1234567890-进口温度出口", "HMI-1234567890-进口温度",
         "m3/h/累积流量", "m3/h/累积"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Tab(c.tab);
        ASSERT_NE(c.dlg.m_hWnd, nullptr);
        ASSERT_TRUE(ClickButton(c.dlg, CJlyXB00NAiDlg::kReadGroupId));
        ASSERT_EQ(ShownGbk(c.dlg, CJlyXB00NAiDlg::TagId(2)), "TI-101");
        ASSERT_TRUE(TypeKeys(c.dlg, CJlyXB00NAiDlg::TagId(2), c.tag));
        ASSERT_TRUE(TypeKeys(c.dlg, CJlyXB00NAiDlg::UnitId(2), c.unit));
        EXPECT_EQ(ShownGbk(c.dlg, CJlyXB00NAiDlg::TagId(2)), c.tagKept);
        EXPECT_EQ(ShownGbk(c.dlg, CJlyXB00NAiDlg::UnitId(2)), c.unitKept);
        if (c.tab == 6) Picture("limits_xt00_channel_page.ppm", 900);
        WriteOk(c.dlg, CJlyXB00NAiDlg::kWriteGroupId);
        EXPECT_EQ(inst.GetItemRegs(30, c.select, 31, 12), TextRegs(c.tagKept, 24));
        EXPECT_EQ(inst.GetItemRegs(30, c.select, 43, 5), TextRegs(c.unitKept, 10));
    }

    Tab(2);
    CJlyXB00NDisDlg& dis = s.m_jlyXB00NDisDlg;
    ASSERT_TRUE(ClickButton(dis, CJlyXB00NDisDlg::kReadGroupId));
    ASSERT_EQ(ShownGbk(dis, CJlyXB00NDisDlg::NameId(3)), "温度组");
    ASSERT_TRUE(TypeKeys(dis, CJlyXB00NDisDlg::NameId(3), "ABCDEFG温度一二三"));
    EXPECT_EQ(ShownGbk(dis, CJlyXB00NDisDlg::NameId(3)), "ABCDEFG温度一");
    Picture("limits_xt00_display_page.ppm", 900);
    WriteOk(dis, CJlyXB00NDisDlg::kWriteGroupId);
    EXPECT_EQ(inst.GetItemRegs(107, 3, 109, 7), TextRegs("ABCDEFG温度一", 14));

    const std::string saved = Work().Path() + "/xt00_typed.kvf";
    FileButton(1022, saved);
    const std::string file = Slurp(saved);
    ASSERT_FALSE(file.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(LineIn(file, c.section, "[Channel]\t3", "ChanName"), std::string("ChanName\t") + c.tagKept);
        EXPECT_EQ(LineIn(file, c.section, "[Channel]\t3", "UnitName"), std::string("UnitName\t") + c.unitKept);
    }
    EXPECT_EQ(LineIn(file, "[DISP Config]", "[Group]\t4", "GroupName"), "GroupName\tABCDEFG温度一");
}

}  // namespace
