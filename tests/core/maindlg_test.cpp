// The main window: its layout, start-up, type, channel and link-kind
// handlers, and which keys and commands close it.
#include "core/types/typerow.h"
#include "mainwndfixture.h"

namespace {

// The window is created modeless here, so tests in this fixture find it open with its start-up
// already run. A test that needs a settings file in place before start-up must use MainWndTest and
// create its own dialog.
class MainWindow : public MainWndTest {
protected:
    void SetUp() override {
        // The base step comes first because Create needs the headless backend installed and
        // start-up looks for its settings in the working directory. A failed assertion in SetUp
        // keeps the test body from running.
        MainWndTest::SetUp();
        ASSERT_TRUE(dlg.Create());
    }
    // As a member, dlg is constructed before SetUp and destroyed with the fixture object, after
    // TearDown has run.
    CMainDlg dlg;
};

TEST_F(MainWindow, ControlsStandWhereTheTemplatePutsThem) {
    // One expected control, with its place in template units. The text is compared for buttons
    // only, so "" in the other rows expects nothing.
    struct Case {
        int id;
        WndKind kind;
        const char* text;
        int x, y, cx, cy;  // dialog units
    };
    const Case cases[] = {
        {1098, WndKind::ComboList, "", 66, 8, 39, 49},      {1097, WndKind::ComboList, "", 66, 21, 39, 49},
        {1102, WndKind::ComboList, "", 66, 34, 39, 49},     {1104, WndKind::ComboList, "", 66, 47, 39, 47},
        {1103, WndKind::ComboList, "", 66, 60, 39, 29},     {2017, WndKind::Edit, "", 66, 74, 39, 12},
        {1727, WndKind::IpAddress, "", 15, 103, 100, 13},   {1100, WndKind::ComboList, "", 172, 7, 75, 213},
        {1036, WndKind::ComboList, "", 172, 21, 75, 120},   {2016, WndKind::Static, "", 128, 38, 33, 8},
        {1035, WndKind::ComboList, "", 172, 35, 39, 120},   {IDOK, WndKind::Button, "标定", 134, 55, 50, 14},
        {1070, WndKind::Button, "实时数据", 134, 72, 50, 14}, {1067, WndKind::Button, "退出", 163, 91, 50, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Ctl yields null for an id the window lacks, and the assertion then ends the test before
        // the pointer is used.
        WndState* w = Ctl(dlg, c.id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->kind, c.kind);
        if (c.kind == WndKind::Button) {
            EXPECT_EQ(w->text, c.text);
        }
        // One dialog unit is two pixels here, both across and down. Control 1098 at (66, 8) with
        // size 39 x 49 must cover pixels (132, 16) to (210, 114).
        EXPECT_EQ(w->rect, CRect(2 * c.x, 2 * c.y, 2 * (c.x + c.cx), 2 * (c.y + c.cy)));
    }
    // The labels in front of the lists, top to bottom.
    const char* const labels[] = {"通讯方式：", "仪表串口：", "波  特  率：", "校  验  位：", "停  止  位：",
                                  "仪表地址：", "IP地址：",   "仪表类型：", "仪表版本："};
    for (const char* text : labels) {
        bool found = false;
        // Labels are looked up by their text among all static children. Only their presence is
        // checked, not their position or order.
        for (const auto& c : dlg.m_hWnd->children) found = found || (c->kind == WndKind::Static && c->text == text);
        EXPECT_TRUE(found) << text;
    }
    EXPECT_EQ(dlg.m_hWnd->rect, CRect(0, 0, 2 * 259, 2 * 121));
}

TEST_F(MainWindow, ListsOfferTheirEntriesInOrder) {
    std::vector<CString> ports;
    // COM1 stands at position 0 and COM32 at position 31, so a list position is the port number
    // less one.
    for (int n = 1; n <= 32; ++n) ports.push_back(CString::Formatted("COM%d", n));
    EXPECT_EQ(Items(dlg, 1097), ports);
    EXPECT_EQ(Items(dlg, 1098), (std::vector<CString>{"串口", "以太网"}));
    EXPECT_EQ(Items(dlg, 1102),
              (std::vector<CString>{"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"}));
    EXPECT_EQ(Items(dlg, 1104), (std::vector<CString>{"无校验", "奇校验", "偶校验"}));
    EXPECT_EQ(Items(dlg, 1103), (std::vector<CString>{"1位", "2位"}));
    // Start-up replaced the template's type list by the short names: position = model index.
    std::vector<CString> names;
    // The expected names come from kTypeRows itself, so a row added there needs no change here.
    // The fixed list below is what catches a row that was moved or renamed.
    for (const TypeRow& row : kTypeRows) names.push_back(row.name);
    EXPECT_EQ(Items(dlg, 1100), names);
    // A settings file names its type by that position: the types listed so far keep theirs.
    const char* const listed[] = {
        "KM00调节器", "KM40调节器", "RB00单路表", "RC00双路表", "RD00调节器", "RD01调节器", "RF00六十段",
        "RF01五十段", "RF00五十段", "RH00手操器", "LG00流量仪", "LG10热量仪", "LG20容积仪", "LJ00巡检仪",
        "LJ40巡检仪", "LJ02巡检仪", "GL02巡检仪", "LJ03巡检仪", "NS00记录仪", "NU00调节仪", "NW00流量仪",
        "NW60流量仪", "NW70定量仪", "GA00记录仪", "GC00控制器", "GE00调节器", "GF00调节器", "GH00手操器",
        "GK00流量仪", "GK20容积仪", "GK30天然气", "XB00采集板", "XD00记录仪", "XP00流量仪", "XR00F流量仪",
        "XF00调节器", "XD00C记录仪", "XP00C流量仪", "XF00C调节器", "NZ10记录仪", "ZC00采集板", "ZC00变送板",
        "ZD00记录仪", "以太网PID板", "VB10记录仪", "VB60流量仪", "VB30调节仪", "VE10记录仪", "VE60流量仪",
        "VE30调节仪", "VH10记录仪", "VH60流量仪", "VH30调节仪", "BQ10采集器", "BQ30调节器", "BQ60流量仪",
        "GA00T记录仪", "GA00T采集板", "XT00记录仪",
    };
    const std::vector<CString> items = Items(dlg, 1100);
    // The list may be longer than the fixed names, so new types can be appended. Inserting one in
    // the middle shifts the later positions and fails the comparison. The assertion also keeps
    // items[i] within bounds.
    ASSERT_GE(items.size(), std::size(listed));
    for (size_t i = 0; i < std::size(listed); ++i) EXPECT_EQ(items[i], CString(listed[i])) << i;
}

// The fixture writes no settings file, so these are the values start-up shows without one.
TEST_F(MainWindow, StartUpHidesCalibrationLiveDataAndChannel) {
    CString title;
    dlg.GetWindowText(title);
    EXPECT_EQ(title, "仪表设置 V4.96");
    EXPECT_FALSE(Ctl(dlg, IDOK)->visible);
    EXPECT_FALSE(Ctl(dlg, 1070)->visible);
    EXPECT_FALSE(Ctl(dlg, 1035)->visible);
    EXPECT_EQ(Ctl(dlg, 2016)->text, "");
    EXPECT_EQ(dlg.m_strChannelLabel, "");
    // "参数设置" moved to (325, 125) pixels, its size kept.
    EXPECT_EQ(Ctl(dlg, 1068)->rect, CRect(325, 125, 425, 153));
    EXPECT_TRUE(Ctl(dlg, 1068)->visible);
    EXPECT_TRUE(Ctl(dlg, 1067)->visible);
    EXPECT_EQ(dlg.m_strOperator, " 未登录 ");
    EXPECT_EQ(dlg.m_strCalibratorPort, "COM2");
    EXPECT_EQ(dlg.m_strTermBoxPort, "COM3");
    EXPECT_EQ(dlg.m_nExtraPorts, 0);
}

// The cases run in one window, one after another, so each also shows that the lists of the type
// before were replaced and not added to.
TEST_F(MainWindow, TypeChangeFillsChannelAndVersionLists) {
    struct Case {
        TypeId model;
        std::vector<CString> channels;
        std::vector<CString> versions;
        // Position of the chosen version, which is the last one: 1 for a list of two, 0 for a
        // single one, and -1 when the type has no versions.
        int versionSel;
        bool settingsEnabled;
    };
    std::vector<CString> sixty;
    for (int i = 1; i <= 60; ++i) sixty.push_back(CString::Formatted("通道%d", i));
    // The order of the rows matters. ZC00Tx disables the settings button 1068, and the RD00 row
    // after it shows that the next type enables it again. LJ03 keeps filler entries so that "通道5"
    // stands at position 4.
    const Case cases[] = {
        {TypeId::LJ03, {"通道1", "无", "无", "无", "通道5"}, {}, -1, true},
        {TypeId::ZC00Tx, {"通道1"}, {"V1.00"}, 0, false},
        {TypeId::RD00, {"通道1", "通道2"}, {"V4.00", "V5.00"}, 1, true},
        {TypeId::XD00, sixty, {"V2.17", "V2.40"}, 1, true},
        {TypeId::KM00, {"通道1"}, {"V1.00"}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(IndexOf(c.model));
        // The test never sets m_nModelIndex itself. The window has to take the new index from the
        // change in the list.
        ASSERT_TRUE(headless::Pick(dlg, 1100, IndexOf(c.model)));
        EXPECT_EQ(dlg.m_nModelIndex, IndexOf(c.model));
        EXPECT_EQ(Items(dlg, 1035), c.channels);
        EXPECT_EQ(Items(dlg, 1036), c.versions);
        EXPECT_EQ(Ctl(dlg, 1036)->curSel, c.versionSel);
        EXPECT_EQ(Ctl(dlg, 1068)->enabled, c.settingsEnabled);
        EXPECT_EQ(Ctl(dlg, 1100)->curSel, IndexOf(c.model));
    }
}

// Every type listed so far: as many channels as it has, and its versions with the last chosen.
TEST_F(MainWindow, EachTypeListsItsChannelCountAndVersions) {
    struct Case {
        TypeId model;
        // Entries in the channel list, fillers included: LJ03 counts 5 although three of its
        // entries read "无".
        size_t channels;
        std::vector<CString> versions;
    };
    const Case cases[] = {
        {TypeId::KM00, 1, {"V1.00"}}, {TypeId::KM40, 1, {"V1.00"}}, {TypeId::RB00, 1, {"V4.00", "V5.00"}},
        {TypeId::RC00, 2, {"V4.00", "V5.00"}}, {TypeId::RD00, 2, {"V4.00", "V5.00"}},
        {TypeId::RD01, 2, {"V4.00"}}, {TypeId::RF00_60, 1, {"V4.00", "V5.00"}},
        {TypeId::RF01, 2, {"V4.00", "V5.00"}}, {TypeId::RF00_50, 2, {"V4.00"}},
        {TypeId::RH00, 2, {"V4.00", "V5.00"}}, {TypeId::LG00, 3, {"V4.00", "V5.00"}},
        {TypeId::LG10, 3, {"V4.00", "V5.00"}}, {TypeId::LG20, 1, {"V4.00", "V5.00"}},
        {TypeId::LJ00, 16, {"V4.00"}}, {TypeId::LJ40, 4, {"V4.00"}}, {TypeId::LJ02, 16, {"V1.00"}},
        {TypeId::GL02, 16, {"V2.00"}}, {TypeId::LJ03, 5, {}}, {TypeId::NS00, 3, {"V1.00"}},
        {TypeId::NU00, 1, {"V1.00"}}, {TypeId::NW00, 3, {"V1.10"}}, {TypeId::NW60, 3, {"V1.02"}},
        {TypeId::NW70, 3, {"V1.01"}}, {TypeId::GA00, 4, {"V2.00"}}, {TypeId::GC00, 4, {"V2.00"}},
        {TypeId::GE00, 2, {"V2.00"}}, {TypeId::GF00, 4, {"V2.00"}}, {TypeId::GH00, 2, {"V2.00"}},
        {TypeId::GK00, 4, {"V2.00"}}, {TypeId::GK20, 4, {"V2.00"}}, {TypeId::GK30, 4, {"V2.00"}},
        {TypeId::XB00, 12, {"V1.00"}}, {TypeId::XD00, 60, {"V2.17", "V2.40"}},
        {TypeId::XP00, 24, {"V4.13", "V4.30"}}, {TypeId::XR00F, 24, {"V1.00"}},
        {TypeId::XF00, 24, {"V3.10", "V3.40"}}, {TypeId::XD00C, 32, {"V1.00", "V2.00"}},
        {TypeId::XP00C, 24, {"V1.05", "V2.00"}}, {TypeId::XF00C, 24, {"V2.00", "V3.00"}},
        {TypeId::NZ10, 12, {"V1.05", "V1.32"}}, {TypeId::ZC00Acq, 14, {"V1.00"}},
        {TypeId::ZC00Tx, 1, {"V1.00"}}, {TypeId::ZD00, 48, {"V1.00"}}, {TypeId::EtherPid, 14, {"V1.00"}},
        {TypeId::VB10, 4, {"V1.00"}}, {TypeId::VB60, 3, {"V1.00"}}, {TypeId::VB30, 4, {"V1.00"}},
        {TypeId::VE10, 8, {"V1.00"}}, {TypeId::VE60, 6, {"V1.00"}}, {TypeId::VE30, 6, {"V1.00"}},
        {TypeId::VH10, 10, {"V1.00"}}, {TypeId::VH60, 8, {"V1.00"}}, {TypeId::VH30, 8, {"V1.00"}},
        {TypeId::BQ10, 4, {"V1.00"}}, {TypeId::BQ30, 4, {"V1.00"}}, {TypeId::BQ60, 3, {"V1.00"}},
        {TypeId::GA00T, 8, {"V1.00"}}, {TypeId::GA00TAcq, 4, {"V1.00"}}, {TypeId::XT00, 32, {"V1.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(IndexOf(c.model));
        ASSERT_TRUE(headless::Pick(dlg, 1100, IndexOf(c.model)));
        EXPECT_EQ(Items(dlg, 1035).size(), c.channels);
        EXPECT_EQ(Items(dlg, 1036), c.versions);
        // The cast comes before the subtraction, so an empty list gives -1, meaning no selection.
        // That is the LJ03 case; two versions give 1.
        EXPECT_EQ(Ctl(dlg, 1036)->curSel, static_cast<int>(c.versions.size()) - 1);
    }
}

// Channels are stored from 0, so the highest valid value is the channel count less one. Channel 31
// with the two-channel RD00 becomes 1, while 1 with RC00 is within range and stays.
TEST_F(MainWindow, StoredChannelBeyondTheNewTypeDropsToItsLastChannel) {
    struct Case {
        int channel;  // stored before the change
        TypeId model;  // new type
        int want;
    };
    const Case cases[] = {
        {31, TypeId::RD00, 1},   // two channels
        {31, TypeId::KM00, 0},   // one channel
        {4, TypeId::LJ03, 4},   // "通道5" of the patrol meter
        {5, TypeId::LJ03, 4},
        {1, TypeId::RC00, 1},    // within the count: kept
        {59, TypeId::XD00, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(IndexOf(c.model));
        // The value is set afresh for each case, since the type change before may have lowered it.
        // It is written straight to the member, and the list must follow it when the type changes.
        dlg.m_nChannel = c.channel;
        ASSERT_TRUE(headless::Pick(dlg, 1100, IndexOf(c.model)));
        EXPECT_EQ(dlg.m_nChannel, c.want);
        EXPECT_EQ(Ctl(dlg, 1035)->curSel, c.want);
    }
}

TEST_F(MainWindow, LinkKindSwitchesPortControlsAgainstIpAddress) {
    const int serialOnly[] = {1097, 1102, 1103, 1104};
    // Starting with 1 and going back to 0 and 1 covers the switch in both directions, so a control
    // that is disabled but never enabled again is noticed.
    for (int kind : {1, 0, 1}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(headless::Pick(dlg, 1098, kind));
        EXPECT_EQ(dlg.m_nCommType, kind);
        for (int id : serialOnly) EXPECT_EQ(Ctl(dlg, id)->enabled, kind == 0) << id;
        EXPECT_EQ(Ctl(dlg, 1727)->enabled, kind == 1);
        // The instrument address, edit 2017, is needed on both kinds of link and stays enabled
        // throughout.
        EXPECT_TRUE(Ctl(dlg, 2017)->enabled);
    }
}

// This uses the base fixture because the settings must be on disk before Create runs start-up.
// MainWindow would already have opened its dialog.
TEST_F(MainWndTest, StartUpShowsTheStoredLinkKind) {
    // Type 40 is the list position of ZC00Acq, and link kind 1 is the one that enables the IP
    // address control. The stored values must reach the controls without any list being picked.
    WriteSettings("[Ravenda Config]\r\nunittype=40\r\nadno=0\r\ncommutype=1\r\n");
    CMainDlg dlg;
    ASSERT_TRUE(dlg.Create());
    EXPECT_FALSE(Ctl(dlg, 1097)->enabled);
    EXPECT_TRUE(Ctl(dlg, 1727)->enabled);
    EXPECT_EQ(Ctl(dlg, 1100)->curSel, IndexOf(TypeId::ZC00Acq));
}

TEST_F(MainWindow, AddressEditTakesAnyInteger) {
    // The values include zero, a negative and one above 16 bits. UpdateData(TRUE) copies the text
    // to m_nAddress, which must hold the same number, with no clamping or wrapping: 65537 stays
    // 65537.
    for (const char* text : {"0", "-7", "65537", "247"}) {
        ASSERT_TRUE(headless::Type(dlg, 2017, text));
        ASSERT_TRUE(dlg.UpdateData(TRUE));
        EXPECT_EQ(dlg.m_nAddress, std::atoi(text));
    }
}

// A main window that counts what reaches its OK command.
class ProbeMainDlg : public CMainDlg {
public:
    int okCount = 0;
    // The base handler is not called, so here the OK command does nothing but count.
    void OnOK() override { ++okCount; }
};

// A window titled like the calibration helper's.
DlgTemplate CalWindowTemplate() {
    DlgTemplate t;
    t.id = 9901;
    // The caption is what matters: while a window with this title is open, the main window must
    // refuse to close.
    t.caption = "一次标定";
    t.cx = 100;
    t.cy = 50;
    return t;
}

// Each case runs the window modally, gives it one input and notes whether it is still open. Esc
// and Enter must leave it open. The close box and the exit button close it unless the calibration
// window is there.
TEST_F(MainWndTest, WhichInputsCloseTheWindow) {
    enum class Input { Esc, CloseBox, Exit, Enter };
    struct Case {
        const char* name;
        Input input;
        bool calWindow;
        bool closes;
    };
    const Case cases[] = {
        {"Esc", Input::Esc, false, false},          {"close box", Input::CloseBox, false, true},
        {"退出", Input::Exit, false, true},          {"Enter", Input::Enter, false, false},
        {"close box, 一次标定 open", Input::CloseBox, true, false},
        {"退出, 一次标定 open", Input::Exit, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new backend for each case keeps windows and queued steps of one case from reaching the
        // next.
        headless::Install();
        // The object exists in every case but gets a window only when the case asks for one, hence
        // the test of m_hWnd before it is destroyed.
        CDialog cal(CalWindowTemplate());
        if (c.calWindow) {
            ASSERT_TRUE(cal.Create());
        }
        ProbeMainDlg dlg;
        bool stillOpen = false;
        // DoModal does not return until the window closes, so both steps are queued before it is
        // called. The first gives the input, the second looks at the result.
        headless::Then([&] {
            switch (c.input) {
            case Input::Esc: headless::PressEsc(dlg); break;
            case Input::CloseBox: headless::Close(dlg); break;
            case Input::Exit: headless::Click(dlg, 1067); break;
            case Input::Enter: headless::PressEnter(dlg); break;
            }
        });
        headless::Then([&] {
            stillOpen = headless::Modal() == &dlg;
            if (stillOpen) {
                // The calibration window has to go first, since the close box would be refused
                // while it is open and DoModal would not return.
                if (cal.m_hWnd) cal.DestroyWindow();
                headless::Close(dlg);
            }
        });
        // The result is IDCANCEL whether the input or the clean-up step closed the window, so
        // stillOpen is what tells the two apart. No forced end means the loop finished through one
        // of these steps.
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(headless::ForcedEnds(), 0);
        EXPECT_EQ(stillOpen, !c.closes);
        // Enter reaches the OK command although "标定" is hidden.
        EXPECT_EQ(dlg.okCount, c.input == Input::Enter ? 1 : 0);
    }
}

}  // namespace
