// The main window: its layout, start-up, type, channel and link-kind
// handlers, and which keys and commands close it.
#include "core/types/typerow.h"
#include "mainwndfixture.h"

namespace {

class MainWindow : public MainWndTest {
protected:
    void SetUp() override {
        MainWndTest::SetUp();
        ASSERT_TRUE(dlg.Create());
    }
    CMainDlg dlg;
};

TEST_F(MainWindow, ControlsStandWhereTheTemplatePutsThem) {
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
        WndState* w = Ctl(dlg, c.id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->kind, c.kind);
        if (c.kind == WndKind::Button) {
            EXPECT_EQ(w->text, c.text);
        }
        EXPECT_EQ(w->rect, CRect(2 * c.x, 2 * c.y, 2 * (c.x + c.cx), 2 * (c.y + c.cy)));
    }
    // The labels in front of the lists, top to bottom.
    const char* const labels[] = {"通讯方式：", "仪表串口：", "波  特  率：", "校  验  位：", "停  止  位：",
                                  "仪表地址：", "IP地址：",   "仪表类型：", "仪表版本："};
    for (const char* text : labels) {
        bool found = false;
        for (const auto& c : dlg.m_hWnd->children) found = found || (c->kind == WndKind::Static && c->text == text);
        EXPECT_TRUE(found) << text;
    }
    EXPECT_EQ(dlg.m_hWnd->rect, CRect(0, 0, 2 * 259, 2 * 121));
}

TEST_F(MainWindow, ListsOfferTheirEntriesInOrder) {
    std::vector<CString> ports;
    for (int n = 1; n <= 32; ++n) ports.push_back(CString::Formatted("COM%d", n));
    EXPECT_EQ(Items(dlg, 1097), ports);
    EXPECT_EQ(Items(dlg, 1098), (std::vector<CString>{"串口", "以太网"}));
    EXPECT_EQ(Items(dlg, 1102),
              (std::vector<CString>{"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"}));
    EXPECT_EQ(Items(dlg, 1104), (std::vector<CString>{"无校验", "奇校验", "偶校验"}));
    EXPECT_EQ(Items(dlg, 1103), (std::vector<CString>{"1位", "2位"}));
    // Start-up replaced the template's type list by the short names: position = model index.
    std::vector<CString> names;
    for (const TypeRow& row : kTypeRows) names.push_back(row.name);
    EXPECT_EQ(Items(dlg, 1100), names);
}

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

TEST_F(MainWindow, TypeChangeFillsChannelAndVersionLists) {
    struct Case {
        TypeId model;
        std::vector<CString> channels;
        std::vector<CString> versions;
        int versionSel;
        bool settingsEnabled;
    };
    std::vector<CString> sixty;
    for (int i = 1; i <= 60; ++i) sixty.push_back(CString::Formatted("通道%d", i));
    const Case cases[] = {
        {TypeId::LJ03, {"通道1", "无", "无", "无", "通道5"}, {}, -1, true},
        {TypeId::ZC00Tx, {"通道1"}, {"V1.00"}, 0, false},
        {TypeId::RD00, {"通道1", "通道2"}, {"V4.00", "V5.00"}, 1, true},
        {TypeId::XD00, sixty, {"V2.17", "V2.40"}, 1, true},
        {TypeId::KM00, {"通道1"}, {"V1.00"}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(IndexOf(c.model));
        ASSERT_TRUE(headless::Pick(dlg, 1100, IndexOf(c.model)));
        EXPECT_EQ(dlg.m_nModelIndex, IndexOf(c.model));
        EXPECT_EQ(Items(dlg, 1035), c.channels);
        EXPECT_EQ(Items(dlg, 1036), c.versions);
        EXPECT_EQ(Ctl(dlg, 1036)->curSel, c.versionSel);
        EXPECT_EQ(Ctl(dlg, 1068)->enabled, c.settingsEnabled);
        EXPECT_EQ(Ctl(dlg, 1100)->curSel, IndexOf(c.model));
    }
}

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
        dlg.m_nChannel = c.channel;
        ASSERT_TRUE(headless::Pick(dlg, 1100, IndexOf(c.model)));
        EXPECT_EQ(dlg.m_nChannel, c.want);
        EXPECT_EQ(Ctl(dlg, 1035)->curSel, c.want);
    }
}

TEST_F(MainWindow, LinkKindSwitchesPortControlsAgainstIpAddress) {
    const int serialOnly[] = {1097, 1102, 1103, 1104};
    for (int kind : {1, 0, 1}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(headless::Pick(dlg, 1098, kind));
        EXPECT_EQ(dlg.m_nCommType, kind);
        for (int id : serialOnly) EXPECT_EQ(Ctl(dlg, id)->enabled, kind == 0) << id;
        EXPECT_EQ(Ctl(dlg, 1727)->enabled, kind == 1);
        EXPECT_TRUE(Ctl(dlg, 2017)->enabled);
    }
}

TEST_F(MainWndTest, StartUpShowsTheStoredLinkKind) {
    WriteSettings("[Ravenda Config]\r\nunittype=40\r\nadno=0\r\ncommutype=1\r\n");
    CMainDlg dlg;
    ASSERT_TRUE(dlg.Create());
    EXPECT_FALSE(Ctl(dlg, 1097)->enabled);
    EXPECT_TRUE(Ctl(dlg, 1727)->enabled);
    EXPECT_EQ(Ctl(dlg, 1100)->curSel, IndexOf(TypeId::ZC00Acq));
}

TEST_F(MainWindow, AddressEditTakesAnyInteger) {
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
    void OnOK() override { ++okCount; }
};

// A window titled like the calibration helper's.
DlgTemplate CalWindowTemplate() {
    DlgTemplate t;
    t.id = 9901;
    t.caption = "一次标定";
    t.cx = 100;
    t.cy = 50;
    return t;
}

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
        headless::Install();
        CDialog cal(CalWindowTemplate());
        if (c.calWindow) {
            ASSERT_TRUE(cal.Create());
        }
        ProbeMainDlg dlg;
        bool stillOpen = false;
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
                if (cal.m_hWnd) cal.DestroyWindow();
                headless::Close(dlg);
            }
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(headless::ForcedEnds(), 0);
        EXPECT_EQ(stillOpen, !c.closes);
        // Enter reaches the OK command although "标定" is hidden.
        EXPECT_EQ(dlg.okCount, c.input == Input::Enter ? 1 : 0);
    }
}

}  // namespace
