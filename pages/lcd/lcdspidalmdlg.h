// Alarm page "报警参数" (dialog 395) of the NU00 regulator: two
// contacts whose inputs the page keeps without showing them.
#pragma once

#include "pages/lcd/lcdalmpage.h"

class CLcdsPidAlmDlg : public CLcdAlmPage<2> {
public:
    enum { IDD = 395 };

    CLcdsPidAlmDlg();
    ~CLcdsPidAlmDlg() override;

    // The dialog template, its lists' entries taken from the description.
    static DlgTemplate Template(const CPageFields& f);

protected:
    const CListTable* TypeEntries(int i) const override;
};
