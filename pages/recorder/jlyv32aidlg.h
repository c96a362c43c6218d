// Input page "输入组态" (dialog 384) of the ZD00 large recorder: seven
// consecutive input channels, m_nFirstChan to m_nFirstChan + 6. The sheet
// holds fourteen of these pages, channels 0 to 97. "拷贝" makes this page
// the sheet's copy source; "粘帖" copies the source's seven channels into
// this page's (nothing before a copy, nothing sent).
#pragma once

#include "pages/recorder/jlyv32chanpage.h"

class CJlyV32AiDlg : public CJlyV32ChanPage {
public:
    enum { IDD = 384 };
    enum { kChans = 7 };
    enum { kTitleId = 1496, kCopyId = 1033, kPasteId = 1495 };

    CJlyV32AiDlg();
    ~CJlyV32AiDlg() override;

    static CV32ChanIds IdsOf(int c);
    static DlgTemplate Template(const CPageFields& f);
    static const CListTable kContactList;  // "无", "DO1" .. "DO20"

    // Given by the sheet when its window starts, before the page is first shown.
    CString m_strChanLabel[kChans];  // column heads

    void OnCopy();
    void OnPaste();

    DECLARE_MESSAGE_MAP()

protected:
    BOOL OnInitDialog() override;
};
