/*
 * Locates a control inside a captured picture, measures what was drawn there, and takes pictures
 * of the X screen itself. A picture is rows of packed pixels, three bytes each with red first;
 * CaptureScreen writes that layout and the pixel readers index by it. InkIn needs a background
 * colour from its caller, for which MostCommonColor can serve. The two functions that talk to the
 * X server use FLTK's own connection, so CaptureScreen needs the display open already.
 */
#include "screenshot_util.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

// Last: Xlib's macros would clash with the names above.
#include <FL/x.H>

CRect RectInTopLevel(const WndState& wnd) {
    CRect r = wnd.rect;
    // The walk stops at the node without a parent, whose own position is not added. A control at
    // (10, 20) in a page at (5, 30) of the top-level window comes out at (15, 50).
    for (const WndState* p = wnd.parent; p && p->parent; p = p->parent) r.OffsetRect(p->rect.left, p->rect.top);
    return r;
}

Rgb PixelAt(const fltkui::Screenshot& shot, int x, int y) {
    // The caller keeps x and y inside the picture, as nothing is checked here. In a picture 100
    // wide, pixel (2, 1) starts at byte (100 + 2) * 3 = 306.
    const size_t i = (static_cast<size_t>(y) * shot.width + x) * 3;
    return {shot.rgb[i], shot.rgb[i + 1], shot.rgb[i + 2]};
}

Rgb MostCommonColor(const fltkui::Screenshot& shot) {
    std::map<unsigned, int> counts;
    for (size_t i = 0; i + 2 < shot.rgb.size(); i += 3)
        ++counts[(shot.rgb[i] << 16) | (shot.rgb[i + 1] << 8) | shot.rgb[i + 2]];
    // The map is ordered by packed colour and max_element returns the first maximum, so a tie goes
    // to the numerically smallest colour.
    auto best = std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    // A picture without pixels gives black.
    if (best == counts.end()) return {};
    return {static_cast<unsigned char>(best->first >> 16), static_cast<unsigned char>(best->first >> 8),
            static_cast<unsigned char>(best->first)};
}

Ink InkIn(const fltkui::Screenshot& shot, const CRect& area, Rgb bg) {
    Ink ink;
    // Starts inside out so that the first pixel found sets all four edges. With no ink it stays
    // that way, so look at count before using extent.
    ink.extent = CRect(area.right, area.bottom, area.left, area.top);
    for (int y = std::max(0, static_cast<int>(area.top)); y < std::min(shot.height, static_cast<int>(area.bottom)); ++y) {
        for (int x = std::max(0, static_cast<int>(area.left)); x < std::min(shot.width, static_cast<int>(area.right)); ++x) {
            Rgb p = PixelAt(shot, x, y);
            int d = std::abs(p.r - bg.r) + std::abs(p.g - bg.g) + std::abs(p.b - bg.b);
            // The three channel differences are summed: grey 200 on grey 240 gives 120 and counts,
            // grey 201 gives 117 and does not.
            if (d < 120) continue;
            ++ink.count;
            ink.extent.left = std::min(ink.extent.left, x);
            ink.extent.top = std::min(ink.extent.top, y);
            // Right and bottom lie one past the last pixel, as in other rectangles, so right -
            // left is the width.
            ink.extent.right = std::max(ink.extent.right, x + 1);
            ink.extent.bottom = std::max(ink.extent.bottom, y + 1);
        }
    }
    return ink;
}

bool CaptureScreen(int x, int y, int w, int h, fltkui::Screenshot& shot) {
    const int sw = DisplayWidth(fl_display, fl_screen), sh = DisplayHeight(fl_display, fl_screen);
    const int left = std::max(0, x), top = std::max(0, y);
    const int right = std::min(sw, x + w), bottom = std::min(sh, y + h);
    // XGetImage fails with a BadMatch error when the rectangle leaves the root window, hence the
    // clipping. For x = -10 and w = 50 the picture is the 40 columns from 0.
    if (right <= left || bottom <= top) return false;
    // Lets the server finish the drawing requested so far before the picture is read; False keeps
    // the queued events.
    XSync(fl_display, False);
    XImage* img = XGetImage(fl_display, RootWindow(fl_display, fl_screen), left, top, static_cast<unsigned>(right - left),
                            static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
    if (!img) return false;
    shot.width = right - left;
    shot.height = bottom - top;
    shot.rgb.assign(static_cast<size_t>(shot.width) * shot.height * 3, 0);
    for (int row = 0; row < shot.height; ++row)
        for (int col = 0; col < shot.width; ++col) {
            const unsigned long p = XGetPixel(img, col, row);
            unsigned char* out = &shot.rgb[(static_cast<size_t>(row) * shot.width + col) * 3];
            // The shifts assume eight bits per channel, with red in bits 16 to 23, green in 8 to
            // 15 and blue lowest.
            out[0] = static_cast<unsigned char>((p & img->red_mask) >> 16);
            out[1] = static_cast<unsigned char>((p & img->green_mask) >> 8);
            out[2] = static_cast<unsigned char>(p & img->blue_mask);
        }
    XDestroyImage(img);
    return true;
}

bool AwaitViewable(Fl_Window* win) {
    // Fl::wait returns early when an event arrives, so 500 rounds may take less than the five
    // seconds.
    for (int i = 0; i < 500; ++i) {
        XWindowAttributes a{};
        // shown() comes first because there is no X window to ask about before it. IsViewable also
        // requires every ancestor to be mapped, a window manager's frame included.
        if (win->shown() && XGetWindowAttributes(fl_display, fl_xid(win), &a) && a.map_state == IsViewable) {
            // Handles the events that came with the mapping and draws, so that the window has its
            // contents when the caller goes on.
            Fl::check();
            Fl::flush();
            return true;
        }
        Fl::wait(0.01);
    }
    return false;
}
