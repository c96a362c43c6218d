/*
 * Supplies the seven-channel input page with its control ids, contact list, column heads and copy
 * and paste, and leaves the register exchange to CJlyV32ChanPage. Pages reach each other only
 * through the sheet: OnCopy leaves a pointer there, and OnPaste copies that page's members into
 * this page and shows them.
 */
#include "pages/recorder/jlyv32aidlg.h"

#include "core/setcfgsheet.h"
#include "pages/recorder/chanpaste.h"
#include "pages/recorder/jlyv16aidlg.h"

const CListTable CJlyV32AiDlg::kContactList({"无",   "DO1",  "DO2",  "DO3",  "DO4",  "DO5",  "DO6",
                                             "DO7",  "DO8",  "DO9",  "DO10", "DO11", "DO12", "DO13",
                                             "DO14", "DO15", "DO16", "DO17", "DO18", "DO19", "DO20"});

// Channel 2 gets tag 1201 and fields 1800 to 1809, and its alarm level 1 gets 1886 to 1889. The
// seven channels fill 1780 to 1849 and the alarms begin at 1850, so an eighth channel would
// collide with them.
CV32ChanIds CJlyV32AiDlg::IdsOf(int c) {
    const int b = 1780 + 10 * c;
    // The values are positional and must follow the member order of CV32ChanIds.
    CV32ChanIds id{1199 + c, b, b + 1, b + 2, b + 3, b + 4, b + 5, b + 6, b + 7, b + 8, b + 9, {}, {}, {}, {}};
    for (int k = 0; k < kLevels; ++k) {
        const int a = 1850 + 16 * c + 4 * k;
        id.almFunc[k] = a;
        id.almValue[k] = a + 1;
        id.almDBand[k] = a + 2;
        id.almNumber[k] = a + 3;
    }
    return id;
}

BEGIN_MESSAGE_MAP(CJlyV32AiDlg, CJlyV32ChanPage)
    ON_BN_CLICKED(kCopyId, &CJlyV32AiDlg::OnCopy)
    ON_BN_CLICKED(kPasteId, &CJlyV32AiDlg::OnPaste)
END_MESSAGE_MAP()

CJlyV32AiDlg::CJlyV32AiDlg()
    : CJlyV32ChanPage(IDD, kChans, 0, &IdsOf, "通道%d", CJlyV16AiDlg::kResourceSignalTypes, kContactList) {
    UseTemplate(&Template);
    for (CString& label : m_strChanLabel) label = "通道01";
}

CJlyV32AiDlg::~CJlyV32AiDlg() = default;

BOOL CJlyV32AiDlg::OnInitDialog() {
    for (int c = 0; c < kChans; ++c) SetDlgItemText(kTitleId + c, m_strChanLabel[c]);
    return CJlyV32ChanPage::OnInitDialog();
}

// The source's members stand as its controls were: the sheet takes a page's controls when it is left.
void CJlyV32AiDlg::OnCopy() {
    // Only the pointer is kept: a paste takes what the source's members hold at that later moment.
    if (auto* sheet = dynamic_cast<CSetCfgSheet*>(GetSheet())) sheet->m_pZd00CopySource = this;
}

void CJlyV32AiDlg::OnPaste() {
    auto* sheet = dynamic_cast<CSetCfgSheet*>(GetSheet());
    const CJlyV32AiDlg* src = sheet ? sheet->m_pZd00CopySource : nullptr;
    if (!src || src == this) return;
    chanpaste::Channels(*this, *src, kChans, Snapshot(), src->Snapshot());
    UpdateData(FALSE);
}
