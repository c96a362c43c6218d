// A long automatic run in real windows: while it waits (settling delays, replies) the sheet keeps
// drawing what the run changed, its buttons greyed and each row as its range ends, and input
// to the windows (the close box, a tab) is dropped rather than run or kept for later.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <memory>
#include <string>
#include <vector>

#include "calibration/biaodingsheet.h"
#include "core/maindlg.h"
#include "platform/fltk/textcodec.h"
#include "tests/support/gui/calscreen.h"
#include "tests/support/gui/screentest.h"
#include "tests/support/gui/xevents.h"
#include "tests/sim/auxsim.h"
#include "tests/sim/calsim.h"
#include "tests/sim/instrumentsim.h"

// Last: Xlib's macros would clash with the names above.
#include <FL/x.H>

namespace {

class BusyOnScreen : public CalScreenTest {
protected:
    const char* WorkName() const override { return "busyscreen"; }
};

Fl_Window* WindowOf(CWnd& top) { return fltkui::WidgetOf(*top.m_hWnd)->as_window(); }

// What the screen shows of a control of `top`: the pixels X holds for that part of the window.
std::vector<unsigned long> OnScreen(CWnd& top, const WndState& ctl) {
    const CRect r = InTopLevel(ctl);
    XImage* img = XGetImage(fl_display, fl_xid(WindowOf(top)), r.left, r.top, static_cast<unsigned>(r.Width()),
                            static_cast<unsigned>(r.Height()), AllPlanes, ZPixmap);
    std::vector<unsigned long> px;
    if (!img) return px;
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x) px.push_back(XGetPixel(img, x, y));
    XDestroyImage(img);
    return px;
}

// What the window manager sends for the close box.
void SendClose(Fl_Window* win) {
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = fl_xid(win);
    ev.xclient.message_type = XInternAtom(fl_display, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(fl_display, "WM_DELETE_WINDOW", False));
    XSendEvent(fl_display, fl_xid(win), False, NoEventMask, &ev);
}

// What an FLTK timeout sees while the run goes on (it fires only when the run lets events in).
struct Probe {
    CBiaoDingSheet* sheet = nullptr;
    CAutoDlg* page = nullptr;
    std::vector<unsigned long> rowBefore, buttonBefore;
    int looks = 0;                 // times it looked during the run
    bool sentInput = false;
    bool buttonsGreyed = true;     // every look saw the three buttons disabled
    bool buttonRedrawn = false;    // the screen showed the button changed
    bool firstRowEarly = false;    // 0-20mA shown while 0-10mA was still running
    bool firstRowOnScreen = false; // ... and drawn on the screen, not only in the widget
    bool lookedAfterRow = false;

    static void Look(void* data) {
        auto* p = static_cast<Probe*>(data);
        if (Fl::modal()) return;  // the run's end: its message box
        ++p->looks;
        CAutoDlg& page = *p->page;
        for (int id : {1096, 1110, 1182})
            if (fltkui::WidgetOf(*page.m_hWnd->Child(id))->active()) p->buttonsGreyed = false;
        const WndState& button = *page.m_hWnd->Child(1182);
        if (OnScreen(*p->sheet, button) != p->buttonBefore) p->buttonRedrawn = true;
        const int row20mA = CAutoDlg::kRowIds[1][0], row10mA = CAutoDlg::kRowIds[2][0];
        if (EditShows(page, row20mA) != "0.0" && EditShows(page, row10mA) == "0.0") {
            p->firstRowEarly = true;
            // A look after the row changed: the draw of the wait in between reached the screen.
            if (p->lookedAfterRow && OnScreen(*p->sheet, *page.m_hWnd->Child(row20mA)) != p->rowBefore)
                p->firstRowOnScreen = true;
            p->lookedAfterRow = true;
        }
        if (!p->sentInput) {
            // The operator closes the sheet and picks another tab while the run goes on.
            Fl_Window* win = WindowOf(*p->sheet);
            fltkui::TabStrip* tabs = TabStripOf(*p->sheet);
            const int y = tabs->y() + tabs->TabHeight() / 2;
            int x = tabs->x();
            while (x < tabs->x() + tabs->w() && tabs->HitTab(x, y) != 1) ++x;
            SendClose(win);
            SendClick(win, x + 2, y);
            p->sentInput = true;
        }
        Fl::repeat_timeout(0.05, Look, data);
    }
};

TEST_F(BusyOnScreen, ARunKeepsDrawingAndTakesNoInput) {
    sim::InstrumentSim inst(IndexOf(TypeId::RB00), 1);
    sim::CalSim cal(inst, false);
    cal.SetSampleCycle({{0, 0}, {20000, 20000}, {10000, 10000}});
    sim::AuxSim aux;
    ASSERT_NO_FATAL_FAILURE(StartAux(aux));

    CMainDlg main;
    std::unique_ptr<CBiaoDingSheet> sheet;
    ASSERT_NO_FATAL_FAILURE(OpenSheet(main, inst, TypeId::RB00, 0, "V4.00", sheet));
    sheet->m_nSettleDelay = 300;  // six settling waits
    CAutoDlg& page = sheet->m_autoDlg;
    ASSERT_NO_FATAL_FAILURE(ShowPage(*sheet, page));
    ASSERT_GE(TabStripOf(*sheet)->children(), 2);
    fltkui::PumpEvents();
    WindowOf(*sheet)->wait_for_expose();
    fltkui::PumpEvents();

    Probe probe;
    probe.sheet = sheet.get();
    probe.page = &page;
    probe.rowBefore = OnScreen(*sheet, *page.m_hWnd->Child(CAutoDlg::kRowIds[1][0]));
    probe.buttonBefore = OnScreen(*sheet, *page.m_hWnd->Child(1182));
    ASSERT_FALSE(probe.rowBefore.empty());
    Fl::add_timeout(0.05, Probe::Look, &probe);
    std::string done;
    AnswerNextMessageBox(&done);
    ASSERT_TRUE(ClickButton(page, 1182));
    Fl::remove_timeout(Probe::Look, &probe);

    EXPECT_EQ(done, platform::GbkToUtf8("电流信号自动标定完成"));
    EXPECT_GE(probe.looks, 10);
    EXPECT_TRUE(probe.buttonsGreyed);
    EXPECT_TRUE(probe.buttonRedrawn);
    EXPECT_TRUE(probe.firstRowEarly);
    EXPECT_TRUE(probe.firstRowOnScreen);
    EXPECT_EQ(EditShows(page, CAutoDlg::kRowIds[2][0]), "0.000100");
    // The close box and the tab were dropped, not kept for later.
    EXPECT_TRUE(probe.sentInput);
    for (int i = 0; i < 5; ++i) fltkui::PumpEvents();
    ASSERT_NE(sheet->m_hWnd, nullptr);
    EXPECT_EQ(sheet->GetActivePage(), &page);
    EXPECT_TRUE(page.m_btnAutoCurrent.IsWindowEnabled());
    SaveShot(*sheet, "cal_busy_end.ppm");
    for (CComm& c : main.m_comm) c.Close();
}

}  // namespace
