/*
 * Supplies the display choices of the system page and registers its template.
 */
#include "pages/flow/mf3sysdlg.h"

// Built on the first call and shared afterwards.
const CListTable& CMF3SysDlg::Screens() {
    static const CListTable screens({"空行", "路1", "路2", "路3", "瞬时", "瞬热", "瞬冷", "累积", "热累", "余额", "余量"});
    return screens;
}

CMF3SysDlg::CMF3SysDlg() : CFlowSysPage(IDD, nullptr) { UseTemplate(&Template); }

CMF3SysDlg::~CMF3SysDlg() = default;
