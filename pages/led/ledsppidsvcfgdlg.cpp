/*
 * Describes the program header and the 60 segments as register blocks. The set values are scaled
 * by m_point, which a reading fetches from register 21 and a writing reuses from the last reading.
 */
#include "pages/led/ledsppidsvcfgdlg.h"

#include "pages/led/ledprogrampage.h"

LedSPPidSVCfgDlg::LedSPPidSVCfgDlg() : CRegPage(IDD) {
    UseTemplate(&Template);
    m_nModelReg = 0;
}

LedSPPidSVCfgDlg::~LedSPPidSVCfgDlg() = default;

void LedSPPidSVCfgDlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& head = plan.Block(120, 5);
    head.List(120, m_svtype, "svtype", "设定类型", kSvtypeId).Entries({"定值控制", "多段控制"});
    head.List(121, m_potype, "potype", "上电方式", kPotypeId).Entries({"停止状态", "起始段运行", "测量值起步", "记忆段运行"});
    head.List(122, m_unit, "unit", "时间单位", kUnitId).Entries({"秒", "分"});
    head.Byte(123, m_start, "start", "起始段号", kStartId);
    head.Byte(124, m_loop, "loop", "循环段号", kLoopId);
    // Control id 0 is passed because the decimal point is not shown on this page.
    if (plan.IsRead()) plan.Block(21, 1).Byte(21, m_point, "point", "小数点", 0);

    // Four blocks of 30 registers hold 15 segments each, the first 125 to 154 and the last 215 to
    // 244. kSegments has to stay a multiple of 15, or the division drops the remaining segments.
    for (int b = 0; b < kSegments / 15; ++b) {
        CRegBlock& block = plan.Block(125 + 30 * b, 30);
        for (int s = 15 * b; s < 15 * b + 15; ++s) {
            // s counts from 0, labels and TimeControl from 1. Segment 60 (s = 59) has its set
            // value in register 243 and its time in 244.
            const int reg = 125 + 2 * s, time = CLedProgramPage::TimeControl(s + 1);
            block.ScaledBy(reg, RegEnc::kSWord, m_point, m_segSV[s], ItemLabel("sv%d", s + 1, ""),
                           ItemLabel("第%d段", s + 1, "设定值"), time + 1);
            block.SWord(reg + 1, m_segtime[s], ItemLabel("t%d", s + 1, ""), ItemLabel("第%d段", s + 1, "时间"),
                        time);
        }
    }
}
