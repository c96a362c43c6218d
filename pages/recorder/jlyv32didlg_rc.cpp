/*
 * Builds the digital-input template through the grid helper shared with other pages.
 */
#include "pages/recorder/jlyv32didlg.h"

DlgTemplate CJlyV32DiDlg::Template(const CPageFields& f) {
    return GridTemplate(f, {"数字输入", kChans, &IdsOf, IDC_STATIC, false});
}
