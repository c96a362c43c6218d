#include "pages/lcd/lcdjlyalmcfg.h"

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "pages/lcd/lcdgridlists.h"

namespace {

// What the template shows; the page replaces it by the recorder's inputs.
const CListTable kInputs = CListTable::Numbers(1, 4);

}  // namespace

CLcdJlyAlmCfg::CLcdJlyAlmCfg() : CLcdAlmPage(IDD, "触点%d") { UseTemplate(&Template); }

CLcdJlyAlmCfg::~CLcdJlyAlmCfg() = default;

const CListTable* CLcdJlyAlmCfg::ChanEntries(int) const { return &kInputs; }

const CListTable* CLcdJlyAlmCfg::TypeEntries(int) const { return &kLcdLimitAlarmList; }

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
