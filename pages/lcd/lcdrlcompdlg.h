// Compensation page "补偿参数" (dialog 263) of the LCD heat meter: block
// 96..137 (written 96..135) with the heat coefficient KK in 119..120.
// Registers 121..126 hold nothing of the page: a write sends back what the
// last read found there (0 before any read). No sheet adds it.
#pragma once

#include "pages/lcd/lcdflowcomppage.h"

class CLcdRLCompDlg : public CLcdFlowCompPage {
public:
    enum { IDD = 263 };
    enum {
        kKkId = 1359,
    };
    static const Layout kLayout;

    CLcdRLCompDlg();
    ~CLcdRLCompDlg() override;

    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    float m_kk = 0.0f;

protected:
    void DescribeFluidData(const std::function<CRegBlock&(int reg)>& at) override;

private:
    int m_nKept[6] = {};  // registers 121..126 as read
};
