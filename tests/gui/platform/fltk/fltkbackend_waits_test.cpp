// A command that waits on its link in real windows: the pointer over the sheet turns busy while
// it waits (as X shows it, read back through XFixes), the sheet keeps drawing what is exposed
// meanwhile, and the pointer is as before once the command is over.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "core/types/typerow.h"
#include "platform/clock.h"
#include "platform/fltk/fltkbackend.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "tests/support/gui/screentest.h"

// Last: Xlib's macros would clash with the names above.
#include <FL/x.H>
#include <X11/extensions/Xfixes.h>

namespace {

constexpr int kRead = 1087;  // "读取" of the sheet's first page
constexpr TypeId kModel = TypeId::VB10;

// A Modbus/TCP peer on a loopback address that takes the connection and never answers a request:
// it stays silent, or every `staleEveryMs` sends the reply of a transaction long over (which
// the link drops), so that the command waits in many short waits.
class DeafPeer {
public:
    explicit DeafPeer(int staleEveryMs) : m_every(staleEveryMs) {
        for (int last = 2; last < 250 && m_listen < 0; ++last) {
            m_listen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(502);
            m_ip = (127u << 24) | (83u << 8) | static_cast<DWORD>(last);
            a.sin_addr.s_addr = htonl(m_ip);
            if (bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(m_listen, 4) != 0) {
                close(m_listen);
                m_listen = -1;
            }
        }
        if (m_listen >= 0) m_thread = std::thread([this] { Serve(); });
    }
    ~DeafPeer() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        if (m_listen >= 0) close(m_listen);
    }
    bool Ok() const { return m_listen >= 0; }
    DWORD Ip() const { return m_ip; }

private:
    void Serve() {
        int conn = -1;
        WORD stale = 0x8000;
        const std::uint64_t start = GetTickCount64();
        std::uint64_t nextStale = 0;
        while (!m_stop && GetTickCount64() - start < 60000) {
            pollfd p{conn < 0 ? m_listen : conn, POLLIN, 0};
            if (poll(&p, 1, 10) == 1) {
                if (conn < 0) {
                    conn = accept(m_listen, nullptr, nullptr);
                    nextStale = GetTickCount64();
                } else {
                    unsigned char sink[256];
                    if (recv(conn, sink, sizeof sink, 0) <= 0) break;
                }
            }
            if (conn >= 0 && m_every > 0 && GetTickCount64() >= nextStale) {
                ++stale;
                const unsigned char frame[] = {static_cast<unsigned char>(stale >> 8), static_cast<unsigned char>(stale), 0, 0, 0, 5, 1, 3, 2, 0, 0};
                send(conn, frame, sizeof frame, MSG_NOSIGNAL);
                nextStale += static_cast<std::uint64_t>(m_every);
            }
        }
        if (conn >= 0) close(conn);
    }

    int m_listen = -1;
    DWORD m_ip = 0;
    int m_every;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// The cursor X shows at the pointer: its pixels, then its width and height.
std::vector<unsigned long> PointerImage() {
    std::vector<unsigned long> px;
    XFixesCursorImage* img = XFixesGetCursorImage(fl_display);
    if (!img) return px;
    px.assign(img->pixels, img->pixels + static_cast<size_t>(img->width) * img->height);
    px.push_back(img->width);
    px.push_back(img->height);
    XFree(img);
    return px;
}

// The operator moves the pointer to (x, y) of a window; the window handles the move.
void MovePointer(Fl_Window* win, int x, int y) {
    XWarpPointer(fl_display, None, fl_xid(win), 0, 0, 0, 0, x, y);
    XSync(fl_display, False);
    for (int i = 0; i < 5; ++i) fltkui::PumpEvents();
}

class WaitsOnScreen : public ScreenTest {
protected:
    const char* WorkName() const override { return "waitscreen"; }
};

// The pixels X holds for a rectangle of a window.
std::vector<unsigned long> OnScreen(Fl_Window* win, int x, int y, int w, int h) {
    std::vector<unsigned long> px;
    XImage* img = XGetImage(fl_display, fl_xid(win), x, y, static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (!img) return px;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) px.push_back(XGetPixel(img, i, j));
    XDestroyImage(img);
    return px;
}

// What an FLTK timeout sees while the command waits (it fires only while the wait lets events in).
struct Probe {
    Fl_Window* win = nullptr;
    int x = 0, y = 0, w = 0, h = 0;  // a part of the window that gets spoilt and exposed
    std::vector<unsigned long> normal, drawn;  // the pointer and that part before the command
    std::uint64_t start = 0;
    int looks = 0;
    std::uint64_t firstBusyMs = 0;  // 0: never busy
    bool spoilt = false;
    bool redrawn = false;  // the exposed part was drawn again during the wait

    static void Look(void* data) {
        auto* p = static_cast<Probe*>(data);
        if (Fl::modal()) return;  // the command's message box: its wait is over
        ++p->looks;
        if (p->firstBusyMs == 0 && PointerImage() != p->normal) p->firstBusyMs = GetTickCount64() - p->start;
        if (!p->spoilt && p->looks >= 3) {
            // Another window passed over that part, as X tells it: scribbled over, then exposed.
            GC gc = XCreateGC(fl_display, fl_xid(p->win), 0, nullptr);
            XSetForeground(fl_display, gc, BlackPixel(fl_display, DefaultScreen(fl_display)));
            XFillRectangle(fl_display, fl_xid(p->win), gc, p->x, p->y, static_cast<unsigned>(p->w), static_cast<unsigned>(p->h));
            XFreeGC(fl_display, gc);
            XClearArea(fl_display, fl_xid(p->win), p->x, p->y, static_cast<unsigned>(p->w), static_cast<unsigned>(p->h), True);
            XFlush(fl_display);
            p->spoilt = true;
        } else if (p->spoilt && !p->redrawn) {
            p->redrawn = OnScreen(p->win, p->x, p->y, p->w, p->h) == p->drawn;
        }
        Fl::repeat_timeout(0.05, Look, data);
    }
};

// The sheet's "读取" over Modbus/TCP against a peer that never answers: the pointer over the sheet
// turns busy within a moment and stays so until the command's message box, whether the command
// waits all in one (silence) or in many short waits (frames of other transactions dropped as
// they come); the sheet draws what is exposed meanwhile, and the pointer is as before at the end.
TEST_F(WaitsOnScreen, ATcpReadThatGetsNoAnswerShowsTheBusyPointerAndKeepsDrawing) {
    for (int every : {0, 100}) {
        SCOPED_TRACE(every == 0 ? "silence" : "stale frames");
        DeafPeer peer(every);
        ASSERT_TRUE(peer.Ok());
        CMainDlg main;
        main.m_nModelIndex = IndexOf(kModel);
        main.m_nCommType = 1;
        main.m_nAddress = 1;
        main.m_dwIp = peer.Ip();
        main.m_tcp.Connect(peer.Ip(), 502);
        ASSERT_TRUE(main.m_tcp.m_bConnected);
        CSetCfgSheet sheet(CString(TypeRowOf(kModel).name), &main, 0);
        ASSERT_TRUE(sheet.Create());
        fltkui::PumpEvents();
        Fl_Window* win = fltkui::WidgetOf(*sheet.m_hWnd)->as_window();
        win->wait_for_expose();
        fltkui::PumpEvents();
        CPropertyPage* page = sheet.GetActivePage();
        ASSERT_NE(page, nullptr);
        const CRect button = InTopLevel(*page->m_hWnd->Child(kRead));

        Probe probe;
        probe.win = win;
        probe.x = button.left;
        probe.y = button.top;
        probe.w = button.Width();
        probe.h = button.Height();
        probe.drawn = OnScreen(win, probe.x, probe.y, probe.w, probe.h);
        // The operator's pointer comes over an edit of the sheet and rests beside the button, off
        // any control: the sheet shows its own pointer there.
        const WndState* edit = nullptr;
        for (const auto& c : page->m_hWnd->children)
            if (!edit && dynamic_cast<Fl_Input*>(fltkui::WidgetOf(*c)) && fltkui::WidgetOf(*c)->visible_r()) edit = c.get();
        ASSERT_NE(edit, nullptr);
        const CRect field = InTopLevel(*edit);
        MovePointer(win, field.left + 5, field.top + field.Height() / 2);
        const std::vector<unsigned long> overEdit = PointerImage();
        MovePointer(win, button.left - 10, button.bottom + 30);
        probe.normal = PointerImage();
        ASSERT_FALSE(probe.normal.empty());
        ASSERT_NE(probe.normal, overEdit);

        MessageBoxAnswers boxes;
        probe.start = GetTickCount64();
        Fl::add_timeout(0.05, Probe::Look, &probe);
        ASSERT_TRUE(ClickButton(*page, kRead));
        Fl::remove_timeout(Probe::Look, &probe);
        fltkui::PumpEvents();

        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{platform::GbkToUtf8("接收数据错误")});
        EXPECT_GE(probe.looks, 10);
        EXPECT_GT(probe.firstBusyMs, 0u) << "the pointer never turned busy";
        EXPECT_LT(probe.firstBusyMs, 1000u);
        EXPECT_TRUE(probe.spoilt);
        EXPECT_TRUE(probe.redrawn) << "the exposed part was not drawn during the wait";
        EXPECT_EQ(PointerImage(), probe.normal) << "the pointer stayed busy";
        // The edit still shows its own pointer once the pointer comes over it.
        MovePointer(win, field.left + 5, field.top + field.Height() / 2);
        EXPECT_EQ(PointerImage(), overEdit);
        sheet.DestroyWindow();
        main.m_tcp.Close();
    }
}

}  // namespace
