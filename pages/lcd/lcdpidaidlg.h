// Input page "通道参数" (dialog 229) of the GE00 regulator, the GH00 manual
// station and the GK20 volume meter: two channels, each with signal type,
// unit, filter, decimal point, measuring and bar-graph range and cut-off.
#pragma once

#include "pages/lcd/lcdaipage.h"

class CLcdPidAiDlg : public CLcdAiChannels<4> {
public:
    enum { IDD = 229 };
    static constexpr int kChannels = 2;
    static constexpr ControlTable kControls = {{1253, 1257}, {1254, 1258}, {1255, 1259}, {1272, 1274}, {1256, 1260},
                                               {1019, 1020}, {1196, 1198}, {1197, 1199}, {1189, 1190}, {}};

    CLcdPidAiDlg();
    ~CLcdPidAiDlg() override;

    // The dialog template.
    static DlgTemplate Template(const CPageFields& fields);

    void DescribeExchange(CPagePlan& plan) override;
    // All four entries (channels 1 and 2 are entries 0 and 1), those of channels it does not show too.
    void DescribeFile(CPagePlan& plan) override;
};
