#include "pages/led/ledsppidsvcfgdlg.h"

#include <string>
#include <vector>

#include "pages/led/ledprogrampage.h"

namespace {

// Keys ("sv<n>", "t<n>") and labels of the segments, n from 1.
struct SegmentNames {
    std::vector<std::string> svKey, timeKey, svLabel, timeLabel;
    SegmentNames() {
        for (int n = 1; n <= LedSPPidSVCfgDlg::kSegments; ++n) {
            svKey.push_back("sv" + std::to_string(n));
            timeKey.push_back("t" + std::to_string(n));
            svLabel.push_back("第" + std::to_string(n) + "段设定值");
            timeLabel.push_back("第" + std::to_string(n) + "段时间");
        }
    }
};

const SegmentNames& Names() {
    static const SegmentNames names;
    return names;
}

}  // namespace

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
    if (plan.IsRead()) plan.Block(21, 1).Byte(21, m_point, "point", "小数点", 0);

    const SegmentNames& names = Names();
    for (int b = 0; b < kSegments / 15; ++b) {
        CRegBlock& block = plan.Block(125 + 30 * b, 30);
        for (int s = 15 * b; s < 15 * b + 15; ++s) {
            const int reg = 125 + 2 * s, time = CLedProgramPage::TimeControl(s + 1);
            block.ScaledBy(reg, RegEnc::kSWord, m_point, m_segSV[s], names.svKey[s].c_str(),
                           names.svLabel[s].c_str(), time + 1);
            block.SWord(reg + 1, m_segtime[s], names.timeKey[s].c_str(), names.timeLabel[s].c_str(), time);
        }
    }
}
