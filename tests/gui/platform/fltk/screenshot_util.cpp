#include "screenshot_util.h"

#include <algorithm>
#include <cstdlib>
#include <map>

CRect RectInTopLevel(const WndState& wnd) {
    CRect r = wnd.rect;
    for (const WndState* p = wnd.parent; p && p->parent; p = p->parent) r.OffsetRect(p->rect.left, p->rect.top);
    return r;
}

Rgb PixelAt(const fltkui::Screenshot& shot, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * shot.width + x) * 3;
    return {shot.rgb[i], shot.rgb[i + 1], shot.rgb[i + 2]};
}

Rgb MostCommonColor(const fltkui::Screenshot& shot) {
    std::map<unsigned, int> counts;
    for (size_t i = 0; i + 2 < shot.rgb.size(); i += 3)
        ++counts[(shot.rgb[i] << 16) | (shot.rgb[i + 1] << 8) | shot.rgb[i + 2]];
    auto best = std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    if (best == counts.end()) return {};
    return {static_cast<unsigned char>(best->first >> 16), static_cast<unsigned char>(best->first >> 8),
            static_cast<unsigned char>(best->first)};
}

Ink InkIn(const fltkui::Screenshot& shot, const CRect& area, Rgb bg) {
    Ink ink;
    ink.extent = CRect(area.right, area.bottom, area.left, area.top);
    for (int y = std::max(0, static_cast<int>(area.top)); y < std::min(shot.height, static_cast<int>(area.bottom)); ++y) {
        for (int x = std::max(0, static_cast<int>(area.left)); x < std::min(shot.width, static_cast<int>(area.right)); ++x) {
            Rgb p = PixelAt(shot, x, y);
            int d = std::abs(p.r - bg.r) + std::abs(p.g - bg.g) + std::abs(p.b - bg.b);
            if (d < 120) continue;
            ++ink.count;
            ink.extent.left = std::min(ink.extent.left, x);
            ink.extent.top = std::min(ink.extent.top, y);
            ink.extent.right = std::max(ink.extent.right, x + 1);
            ink.extent.bottom = std::max(ink.extent.bottom, y + 1);
        }
    }
    return ink;
}
