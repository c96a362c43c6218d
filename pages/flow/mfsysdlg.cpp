/*
 * Configures the shared system page with a fourth channel name and fifteen screen-line choices.
 */
#include "pages/flow/mfsysdlg.h"

const CListTable& CMfSysDlg::Screens() {
    static const CListTable screens({"空行", "路1", "路2", "路3", "路4", "瞬时", "瞬热", "瞬冷", "累积", "热累", "累2",
                                     "累3", "累4", "余额", "余量"});
    return screens;
}

// The base receives the address before m_channame4 is initialised, so its constructor may keep the
// pointer but not read through it.
CMfSysDlg::CMfSysDlg() : CFlowSysPage(IDD, &m_channame4) { UseTemplate(&Template); }

CMfSysDlg::~CMfSysDlg() = default;
