#include "pages/lcd/lcdjlyalmcfg.h"

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "resources/pagetemplates.h"

CLcdJlyAlmCfg::CLcdJlyAlmCfg() : CLcdAlmPage(IDD, "触点%d") { EnsurePageTemplate(IDD, &LcdJlyAlmCfgTemplate); }

CLcdJlyAlmCfg::~CLcdJlyAlmCfg() = default;

void CLcdJlyAlmCfg::DoDataExchange(CDataExchange* pDX) {
    CLcdAlmPage::DoDataExchange(pDX);
    for (int i = 0; i < 6; ++i) DDX_Control(pDX, kChanCtrl + i, m_cbAlmChan[i]);
}

BOOL CLcdJlyAlmCfg::OnInitDialog() {
    CLcdAlmPage::OnInitDialog();
    const TypeRow& type = Type();
    // The LCD recorders list their inputs; other types keep the template's entries.
    if ((type.lcdPages & kLcdRecorderLists) != 0) {
        const int inputs = type.counts.channels;
        for (CComboBox& cb : m_cbAlmChan) {
            cb.ResetContent();
            for (int n = 1; n <= inputs; ++n) cb.AddString(CString::Formatted("%d", n));
        }
    }
    UpdateData(FALSE);
    return TRUE;
}
