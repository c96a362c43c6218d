// Compensation page "补偿参数" (dialog 255) of the LCD flow meter: block
// 96..137 (written 96..135), eight fluids, the density coefficients and the
// operating and standard density. No sheet adds it.
#pragma once

#include "pages/lcd/lcdflowcomppage.h"

class CLcdLLCompDlg : public CLcdFlowCompPage {
public:
    enum { IDD = 255 };
    enum {
        kA1Id = 1338,
        kA2Id = 1339,
        kWorkdensId = 1345,
        kStddensId = 1346,
    };
    static const Layout kLayout;

    CLcdLLCompDlg();
    ~CLcdLLCompDlg() override;

    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    float m_a1 = 0.0f;
    float m_a2 = 0.0f;
    float m_workdens = 0.0f;
    float m_stddens = 0.0f;

protected:
    void DescribeFluidData(const std::function<CRegBlock&(int reg)>& at) override;
};
