// Alarm page "报警参数" (dialog 259) of the LCD heat meter: six contacts; the
// sheet constructs it but shows it for no type.
#pragma once

#include "pages/lcd/lcdalmpage.h"

class CLcdRLAlmDlg : public CLcdAlmPage<6> {
public:
    enum { IDD = 259 };

    CLcdRLAlmDlg();
    ~CLcdRLAlmDlg() override;

    // The dialog template, its lists' entries taken from the description.
    static DlgTemplate Template(const CPageFields& f);

protected:
    const CListTable* ChanEntries(int i) const override;
    const CListTable* TypeEntries(int i) const override;
};
