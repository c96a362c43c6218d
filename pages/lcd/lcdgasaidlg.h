// Input page "输入参数" (dialog 274) of the LCD gas meter: three channels in the
// layout of the regulator's input page. The sheet constructs it and never adds it.
#pragma once

#include "pages/lcd/lcdaipage.h"

class CLcdGasAiDlg : public CLcdAiChannels<4> {
public:
    enum { IDD = 274 };
    static constexpr int kChannels = 3;
    static constexpr ControlTable kControls = {
        {1253, 1257, 1261}, {1254, 1258, 1262}, {1255, 1259, 1263}, {1272, 1274, 1275}, {1256, 1260, 1264},
        {1019, 1020, 1021}, {1196, 1198, 1200}, {1197, 1199, 1201}, {1189, 1190, 1191}, {}};

    CLcdGasAiDlg();
    ~CLcdGasAiDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its lists' entries taken from the description.
    static DlgTemplate Template(const CPageFields& f);
    // All four entries (channels 1 to 3 are entries 0 to 2), those of channels it does not show too.
    void DescribeFile(CPagePlan& plan) override;
};
