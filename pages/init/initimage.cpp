/*
 * Writes a text into a fixed-width slot through a register text field, so it is encoded and cut as
 * register texts are.
 */
#include "pages/init/initimage.h"

#include <algorithm>

#include "pages/common/regfield.h"

namespace initimage {

void PutText(BYTE* out, const CString& text, int width) {
    if (width < 1) return;
    CString copy = text;
    CRegField field(RegEnc::kText, 0, nullptr, nullptr, 0);
    field.Bind(copy).Bytes(width - 1).CutToWidth();
    // Encode works in whole registers of two bytes, which can exceed width - 1.
    std::vector<BYTE> bytes(std::max(static_cast<size_t>(field.RegCount() * 2), static_cast<size_t>(width)), 0);
    field.Encode(bytes.data(), nullptr);
    std::copy_n(bytes.begin(), width - 1, out);
    out[width - 1] = 0;
}

}  // namespace initimage
