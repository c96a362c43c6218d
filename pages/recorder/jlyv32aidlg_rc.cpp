/*
 * Passes the shared channel grid seven columns, numbered head ids and the copy and paste buttons.
 */
#include "pages/recorder/jlyv32aidlg.h"

DlgTemplate CJlyV32AiDlg::Template(const CPageFields& f) {
    return GridTemplate(f, {"输入组态", kChans, &IdsOf, kTitleId, true});
}
