// Compensation page "补偿参数" (dialog 265) of the LCD natural-gas meter:
// block 98..148, written in two requests (98..120, then 121..146), with the
// orifice and pipe data and the gas's relative density, carbon dioxide,
// nitrogen and heating value. No sheet adds it.
#pragma once

#include "pages/lcd/lcdflowcomppage.h"

class CLcdGasCompDlg : public CLcdFlowCompPage {
public:
    enum { IDD = 265 };
    enum {
        kReldensId = 1351,
        kCo2Id = 1352,
        kN2Id = 1359,
        kBoreId = 1360,
        kPipeId = 1361,
        kBoreexpId = 1362,
        kPipeexpId = 1363,
        kHeatvalueId = 1364,
        kTappingId = 1365,
    };
    static const Layout kLayout;

    CLcdGasCompDlg();
    ~CLcdGasCompDlg() override;

    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    float m_bore = 0.0f;
    float m_pipe = 0.0f;
    float m_boreexp = 0.0f;
    float m_pipeexp = 0.0f;
    float m_reldens = 0.0f;
    float m_co2 = 0.0f;
    float m_n2 = 0.0f;
    float m_heatvalue = 0.0f;
    int m_tapping = -1;

protected:
    void DescribeFluidData(const std::function<CRegBlock&(int reg)>& at) override;
};
