// The application icon: a dial with its needle on a blue tile, 32 x 32 pixels.
#include <cmath>

#include "resources/coretemplates.h"

namespace {

constexpr int kSize = 32;
constexpr std::uint32_t kClear = 0x00000000;
constexpr std::uint32_t kTile = 0xFF1F4E79;
constexpr std::uint32_t kDial = 0xFFFFFFFF;
constexpr std::uint32_t kNeedle = 0xFFE03C31;

// Distance of point p from the segment a-b.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    float t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
    t = t < 0.0f ? 0.0f : t > 1.0f ? 1.0f : t;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Inside the tile: a square of the whole icon with corners rounded by radius r.
bool InTile(float x, float y, float r) {
    const float lo = r, hi = static_cast<float>(kSize) - r;
    const float cx = x < lo ? lo : x > hi ? hi : x;
    const float cy = y < lo ? lo : y > hi ? hi : y;
    return std::hypot(x - cx, y - cy) <= r;
}

}  // namespace

IconImage AppIconImage() {
    IconImage icon;
    icon.id = IDR_MAINFRAME;
    icon.width = kSize;
    icon.height = kSize;
    icon.argb.assign(static_cast<size_t>(kSize * kSize), kClear);
    const float c = kSize / 2.0f, needleX = c + 8.0f, needleY = c - 8.0f;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float r = std::hypot(px - c, py - c);
            std::uint32_t colour = InTile(px, py, 6.0f) ? kTile : kClear;
            if (r >= 10.5f && r <= 12.5f && py < c + 6.0f) colour = kDial;  // the dial's arc
            if (SegmentDistance(px, py, c, c, needleX, needleY) <= 1.3f) colour = kNeedle;
            if (r <= 2.2f) colour = kDial;  // the hub
            icon.argb[static_cast<size_t>(y * kSize + x)] = colour;
        }
    }
    return icon;
}
