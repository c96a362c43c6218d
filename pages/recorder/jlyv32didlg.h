// Digital-input page "数字输入" (dialog 386) of the ZD00 large recorder: six
// digital inputs with the channel record of the input page, chosen as
// channel numbers 100 to 105.
#pragma once

#include "pages/recorder/jlyv32chanpage.h"

class CJlyV32DiDlg : public CJlyV32ChanPage {
public:
    enum { IDD = 386 };
    enum { kChans = 6, kFirstInput = 100 };

    CJlyV32DiDlg();
    ~CJlyV32DiDlg() override;

    static CV32ChanIds IdsOf(int c);
    static DlgTemplate Template(const CPageFields& f);
    static const CListTable kSignalTypeList;  // "DI", "无"
    static const CListTable kContactList;     // "无", "DO1" .. "DO18"
};
