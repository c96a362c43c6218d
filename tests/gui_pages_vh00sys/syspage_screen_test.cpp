// The recorder system page in a real configuration sheet under X, read from
// a simulated VB10 recorder (one register block): the widgets, the three
// IP-address fields among them, show what the instrument holds, and the
// page is saved as a picture (vh00_system_page.ppm) in the directory the
// test starts in, to be looked at.
#include <gtest/gtest.h>

#include <FL/Fl_Choice.H>
#include <FL/Fl_Input_.H>
#include <FL/Fl_Int_Input.H>

#include <cstring>
#include <string>
#include <vector>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "tests/guisupport/screentest.h"
#include "tests/sim/instrumentsim.h"

namespace {

// What the toolkit widget of a control shows, as GBK (an address as its four fields, dotted).
CString Shown(CWnd& page, int id) {
    WndState* c = page.m_hWnd->Child(id);
    if (!c) return "<no control>";
    Fl_Widget* w = fltkui::WidgetOf(*c);
    if (auto* ip = dynamic_cast<fltkui::IpAddressInput*>(w)) {
        CString dotted;
        for (size_t i = 0; i < ip->fields.size(); ++i) {
            if (i) dotted += ".";
            dotted += ip->fields[i]->value();
        }
        return dotted;
    }
    if (auto* in = dynamic_cast<Fl_Input_*>(w)) return CString(fltkui::Utf8ToGbk(in->value()).value_or(""));
    if (auto* choice = dynamic_cast<Fl_Choice*>(w)) {
        const char* t = choice->text();
        return t ? CString(fltkui::Utf8ToGbk(t).value_or("")) : CString();
    }
    return "<unknown widget>";
}

std::vector<uint16_t> TextRegs(const char* bytes, int width) {
    std::vector<uint16_t> regs(static_cast<size_t>((width + 1) / 2), 0);
    const int n = static_cast<int>(std::strlen(bytes));
    for (int i = 0; i < n && i < width; ++i) {
        const uint8_t b = static_cast<uint8_t>(bytes[i]);
        regs[static_cast<size_t>(i / 2)] |= static_cast<uint16_t>(i % 2 == 0 ? b << 8 : b);
    }
    return regs;
}

class SystemPageOnScreen : public ScreenTest {
protected:
    const char* WorkName() const override { return "vh00screen"; }
};

TEST_F(SystemPageOnScreen, FirstPageOfTheSheetShowsWhatItRead) {
    sim::InstrumentSim inst(44, 1);
    std::vector<uint16_t> regs = {1, 0xFFFB, 17, 3, 2, 1, 2, 0xC0A8, 0x0107, 0xFFFF, 0xFF00, 0xC0A8, 0x0101,
                                  502, 600, 8, 30, 1};
    for (uint16_t r : TextRegs("超薄记录仪1", 14)) regs.push_back(r);
    inst.SetRegs(1, regs);

    CMainDlg main;
    main.m_strVersion = "V1.00";
    ASSERT_TRUE(LinkMain(main, inst, 44));
    CSetCfgSheet sheet("VB10记录仪 V1.00", &main, 0);
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();

    CJlyVH00SysCfg& sys = sheet.m_jlyVH00SysCfg;
    ASSERT_NE(sys.m_hWnd, nullptr) << "the system page is the first page";
    EXPECT_EQ(Shown(sys, 1504), "...") << "blank until read";
    ASSERT_TRUE(ClickButton(sys, 1087));
    EXPECT_EQ(Shown(sys, 1502), "English");
    EXPECT_EQ(Shown(sys, 1300), "-0.5");
    EXPECT_EQ(Shown(sys, 1302), "17");
    EXPECT_EQ(Shown(sys, 1303), "19200");
    EXPECT_EQ(Shown(sys, 1307), "偶校验");
    EXPECT_EQ(Shown(sys, 1308), "2-1 4-3");
    EXPECT_EQ(Shown(sys, 1503), "保持前值");
    EXPECT_EQ(Shown(sys, 1504), "192.168.1.7");
    EXPECT_EQ(Shown(sys, 1505), "255.255.255.0");
    EXPECT_EQ(Shown(sys, 1506), "192.168.1.1");
    EXPECT_EQ(Shown(sys, 1304), "502");
    EXPECT_EQ(Shown(sys, 1305), "600");
    EXPECT_EQ(Shown(sys, 1313), "8");
    EXPECT_EQ(Shown(sys, 1314), "30");
    EXPECT_EQ(Shown(sys, 1306), "有");
    EXPECT_EQ(Shown(sys, 1301), "超薄记录仪1");
    fltkui::Screenshot shot = SaveShot(sheet, "vh00_system_page.ppm");
    EXPECT_LE(shot.width, 1280);
    EXPECT_LE(shot.height, 900);

    sheet.DestroyWindow();
    main.m_comm[0].Close();
    inst.Stop();
}

}  // namespace
