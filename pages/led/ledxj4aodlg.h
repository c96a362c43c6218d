// Output page "输出参数" (dialog 341) of the LJ40 patrol meter (model index
// 14): 4 outputs, each following one of the 4 channels or the computed value.
#pragma once

#include "pages/led/xjaopage.h"

class CLedXJ4AoDlg : public CXjAoPage<4> {
public:
    enum { IDD = 341 };

    CLedXJ4AoDlg();
    ~CLedXJ4AoDlg() override;

    // The dialog template, its lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);
};
