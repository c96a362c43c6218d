/*
 * Keeps registered icons in a map from id to heap-allocated image, which RegisterIcon fills and
 * FindIcon reads.
 */
#include "platform/icon.h"

#include <map>
#include <memory>

#include "platform/constants.h"

namespace {
std::map<UINT, std::unique_ptr<IconImage>>& store() {
    static std::map<UINT, std::unique_ptr<IconImage>> s;
    return s;
}
constexpr int kSystemIconSize = 32;
}  // namespace

void RegisterIcon(IconImage icon) {
    std::unique_ptr<IconImage>& slot = store()[icon.id];
    // Assigning into the existing object keeps its address, so handles FindIcon gave out earlier
    // show the new image.
    if (slot)
        *slot = std::move(icon);
    else
        slot = std::make_unique<IconImage>(std::move(icon));
}

HICON FindIcon(UINT id) {
    auto it = store().find(id);
    return it == store().end() ? nullptr : it->second.get();
}

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXICON:
    case SM_CYICON: return kSystemIconSize;
    default: return 0;
    }
}
