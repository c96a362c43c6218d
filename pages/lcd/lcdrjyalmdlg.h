// Alarm page "报警参数" (dialog 267) of the GK20 volume meter:
// six contacts.
#pragma once

#include "pages/lcd/lcdalmpage.h"

class CLcdRjyAlmDlg : public CLcdAlmPage<6> {
public:
    enum { IDD = 267 };

    CLcdRjyAlmDlg();
    ~CLcdRjyAlmDlg() override;

    // The dialog template, its lists' entries taken from the description.
    static DlgTemplate Template(const CPageFields& f);

protected:
    const CListTable* ChanEntries(int i) const override;
    const CListTable* TypeEntries(int i) const override;
};
