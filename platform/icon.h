// Icon resources: images registered under a resource id, found by LoadIcon and by the icon
// statics of dialog templates. An HICON points into this store and stays valid while the
// program runs (an icon registered again under its id replaces the image, not the handle).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"

struct IconImage {
    UINT id = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // width x height pixels, rows from the top, 0xAARRGGBB
};

void RegisterIcon(IconImage icon);
// The icon of id, or null when none was registered.
HICON FindIcon(UINT id);

// SM_CXICON and SM_CYICON: the size of an icon as the system draws it (32 pixels); 0 otherwise.
int GetSystemMetrics(int index);
