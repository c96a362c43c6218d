// Input page "通道参数" (dialog 217) of the GA00 recorder, the GC00 controller
// and the GF00 regulator: four channels, each with signal type, unit, decimal
// point, filter, measuring and bar-graph range and cut-off.
#pragma once

#include "pages/lcd/lcdaipage.h"

class CLcdJlyAiCfg : public CLcdAiChannels<4> {
public:
    enum { IDD = 217 };
    static constexpr int kChannels = 4;
    static constexpr ControlTable kControls = {
        {1253, 1257, 1261, 1265}, {1254, 1258, 1262, 1266}, {1255, 1259, 1263, 1267},
        {1272, 1274, 1275, 1276}, {1256, 1260, 1264, 1268}, {1019, 1020, 1021, 1022},
        {1196, 1198, 1200, 1202}, {1197, 1199, 1201, 1203}, {1189, 1190, 1191, 1192}, {}};

    CLcdJlyAiCfg();
    ~CLcdJlyAiCfg() override;

    // The dialog template.
    static DlgTemplate Template(const CPageFields& fields);

    void DescribeExchange(CPagePlan& plan) override;
};
