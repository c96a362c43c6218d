// Input page "通道参数" (dialog 363) of the NS00 recorder: three channels, each
// with signal type, unit, decimal point, filter, measuring and bar-graph range
// and cut-off.
#pragma once

#include "pages/lcd/lcdaipage.h"

class CLcdJly3AiDlg : public CLcdAiChannels<3> {
public:
    enum { IDD = 363 };
    static constexpr int kChannels = 3;
    static constexpr ControlTable kControls = {
        {1705, 1713, 1721}, {1706, 1714, 1722}, {1707, 1715, 1723}, {1708, 1716, 1724}, {1257, 1258, 1259},
        {1709, 1717, 1725}, {1710, 1718, 1726}, {1711, 1719, 1727}, {1712, 1720, 1728}, {}};

    CLcdJly3AiDlg();
    ~CLcdJly3AiDlg() override;

    // The dialog template.
    static DlgTemplate Template(const CPageFields& fields);

    void DescribeExchange(CPagePlan& plan) override;
};
