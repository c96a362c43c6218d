#include "pages/led/ledllcfg2dlg.h"

CLedLLCfg2Dlg::CLedLLCfg2Dlg() : CLedMeterSecondMenuPage(IDD) { UseTemplate(&Template); }

CLedLLCfg2Dlg::~CLedLLCfg2Dlg() = default;

void CLedLLCfg2Dlg::DescribeExchange(CPagePlan& plan) {
    static const LedMeterChannelLabels kChannels[2] = {
        {"温度通道小数点", "温度通道信号类型", "温度通道迁移零点", "温度通道迁移比例", "温度通道量程下限",
         "温度通道量程上限", "温度通道单位", "温度通道输入方式"},
        {"压力通道小数点", "压力通道信号类型", "压力通道迁移零点", "压力通道迁移比例", "压力通道量程下限",
         "压力通道量程上限", "压力通道单位", "压力通道输入方式"},
    };
    DescribeMeter(plan, 61, kChannels, &m_compctype);
}
