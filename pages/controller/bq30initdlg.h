// Initialisation page "初始化" (dialog 410) of the BQ10 acquisition unit and
// the BQ30 regulator; the BQ10 has no control loops.
#pragma once

#include "pages/controller/bqinitpage.h"

class BQ30InitDlg : public CBqInitPage {
public:
    enum { IDD = 410 };

    BQ30InitDlg();
    ~BQ30InitDlg() override;
    static DlgTemplate Template(const CPageFields& f);

protected:
    BOOL OnInitDialog() override;
};
