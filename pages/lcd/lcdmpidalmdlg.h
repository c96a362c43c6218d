// Alarm page "报警参数" (dialog 307) of the GC00 controller and the GF00
// regulator: six contacts.
#pragma once

#include "pages/lcd/lcdalmpage.h"

class CLcdMPidAlmDlg : public CLcdAlmPage<6> {
public:
    enum { IDD = 307 };

    CLcdMPidAlmDlg();
    ~CLcdMPidAlmDlg() override;

    // The dialog template, its lists' entries taken from the description.
    static DlgTemplate Template(const CPageFields& f);

protected:
    const CListTable* ChanEntries(int i) const override;
    const CListTable* TypeEntries(int i) const override;
};
