// Initialisation page "初始化" (dialog 416) of the BQ60 flow computer: no
// control loops, recording fixed.
#pragma once

#include "pages/controller/bqinitpage.h"

class BQ60InitDlg : public CBqInitPage {
public:
    enum { IDD = 416 };

    BQ60InitDlg();
    ~BQ60InitDlg() override;
    static DlgTemplate Template(const CPageFields& f);
};
