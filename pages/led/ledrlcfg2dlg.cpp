#include "pages/led/ledrlcfg2dlg.h"

CLedRLCfg2Dlg::CLedRLCfg2Dlg() : CLedMeterSecondMenuPage(IDD) { UseTemplate(&Template); }

CLedRLCfg2Dlg::~CLedRLCfg2Dlg() = default;

void CLedRLCfg2Dlg::DescribeExchange(CPagePlan& plan) {
    static const LedMeterChannelLabels kChannels[2] = {
        {"入口温度小数点", "入口温度信号类型", "入口温度迁移零点", "入口温度迁移比例", "入口温度量程下限",
         "入口温度量程上限", "入口温度单位", "入口温度输入方式"},
        {"出口温度小数点", "出口温度信号类型", "出口温度迁移零点", "出口温度迁移比例", "出口温度量程下限",
         "出口温度量程上限", "出口温度单位", "出口温度输入方式"},
    };
    DescribeMeter(plan, 55, kChannels, nullptr);
}
