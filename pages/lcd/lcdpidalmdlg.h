// Alarm page "报警参数" (dialog 231) of the GE00 regulator: six
// contacts.
#pragma once

#include "pages/lcd/lcdalmpage.h"

class CLcdPidAlmDlg : public CLcdAlmPage<6> {
public:
    enum { IDD = 231 };

    CLcdPidAlmDlg();
    ~CLcdPidAlmDlg() override;

    // The dialog template, its lists' entries taken from the description.
    static DlgTemplate Template(const CPageFields& f);

protected:
    const CListTable* ChanEntries(int i) const override;
    const CListTable* TypeEntries(int i) const override;
};
