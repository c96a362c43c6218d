/*
 * Extends the shared output page with a signal type per output. HasOutType and DescribeOutType
 * supply the register side, and the dialog methods handle the controls.
 */
#include "pages/led/ledxjaodlg.h"

#include "core/maindlg.h"
#include "core/types/typerow.h"

CLedXjAoDlg::CLedXjAoDlg() : CXjAoPage(IDD, "输出%d", kXjAoModeList, kXjChannelList) {
    UseTemplate(&Template);
    // The array has no initialiser in the class; -1 means no list entry is chosen.
    for (int& t : m_nOutType) t = -1;
}

CLedXjAoDlg::~CLedXjAoDlg() = default;

bool CLedXjAoDlg::HasOutType() const {
    return Type().patrol.kind == PatrolKind::WithOutputTypes;
}

void CLedXjAoDlg::DescribeOutType(CRegBlock& window, int reg, int i) {
    // The null key stands for a field without a configuration file entry.
    window.List(reg, m_nOutType[i], nullptr, ItemLabel(m_pszColumn, i + 1, kOutTypeName), OutTypeCtrl(i));
}

BOOL CLedXjAoDlg::OnInitDialog() {
    CXjAoPage::OnInitDialog();
    if (Type().patrol.kind == PatrolKind::WithOutputFunction) {
        // The boxes are attached in DoDataExchange, so hiding them has to follow the base call.
        for (CComboBox& cb : m_cbOutType) cb.ShowWindow(SW_HIDE);
        m_stOutType.ShowWindow(SW_HIDE);
    }
    return TRUE;
}

void CLedXjAoDlg::DoDataExchange(CDataExchange* pDX) {
    CXjAoPage::DoDataExchange(pDX);
    for (int i = 0; i < 8; ++i) DDX_Control(pDX, OutTypeCtrl(i), m_cbOutType[i]);
    DDX_Control(pDX, kOutTypeLabel, m_stOutType);
}
