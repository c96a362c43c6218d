// Alarm page "报警参数" (dialog 242) of the GH00 manual station (model index
// 27): six contacts.
#pragma once

#include "pages/lcd/lcdalmpage.h"

class CLcdManAlmDlg : public CLcdAlmPage<6> {
public:
    enum { IDD = 242 };

    CLcdManAlmDlg();
    ~CLcdManAlmDlg() override;

    // The dialog template, its lists' entries taken from the description.
    static DlgTemplate Template(const CPageFields& f);

protected:
    const CListTable* ChanEntries(int i) const override;
    const CListTable* TypeEntries(int i) const override;
};
