// Input page "通道参数" (dialog 394) of the NU00 regulator: one channel with
// signal type, unit, filter, decimal point, measuring range and cut-off; it
// has no bar graph, so its registers go out as 0.
#pragma once

#include "pages/lcd/lcdaipage.h"

class CLcdsPidAiDlg : public CLcdAiPage {
public:
    enum { IDD = 394 };
    static constexpr int kChannels = 1;
    static constexpr ControlTable kControls = {{1253}, {1254}, {1255}, {1272}, {1256}, {1019}, {}, {}, {1189}, {}};

    CLcdsPidAiDlg();
    ~CLcdsPidAiDlg() override;

    // The dialog template.
    static DlgTemplate Template(const CPageFields& fields);

    void DescribeExchange(CPagePlan& plan) override;

    int m_signal[1];
    int m_unit[1];
    int m_filter[1];
    int m_point[1];
    float m_low[1];
    float m_range[1];
    float m_cutoff[1];
};
