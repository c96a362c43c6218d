// Input page "输入参数" (dialog 248) of the LCD flow meter: four channels with
// signal type, unit, filter, measuring and bar-graph range, cut-off and
// whether the channel totalises. The sheet constructs it and never adds it.
#pragma once

#include "pages/lcd/lcdaipage.h"

class CLcdLLAiDlg : public CLcdAiPage {
public:
    enum { IDD = 248 };
    static constexpr int kChannels = 4;
    static constexpr ControlTable kControls = {
        {1253, 1257, 1261, 1265}, {1254, 1258, 1262, 1266}, {1255, 1259, 1263, 1267}, {},
        {1256, 1260, 1264, 1268}, {1019, 1020, 1021, 1022}, {1196, 1198, 1200, 1202}, {1197, 1199, 1201, 1203},
        {1189, 1190, 1191, 1192}, {1269, 1270, 1271, 1273}};

    CLcdLLAiDlg();
    ~CLcdLLAiDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its lists' entries taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_signal[4];
    int m_unit[4];
    int m_filter[4];
    float m_low[4];
    float m_range[4];
    float m_banglow[4];
    float m_bangrange[4];
    float m_cutoff[4];
    int m_sumfunc[4];
};
