// Page "曲线设定" (dialog 402) of the KM40 program regulator:
// the program header (set-value mode, power-on mode, time unit, start and
// loop segment) and 60 segments of a set value and a time, each a signed
// 16-bit register. The set values travel as value x 10^dp, dp being register
// 21 as this page last read it (0 before its first read); the page never
// writes register 21. No configuration file carries this page.
#pragma once

#include "pages/common/regpage.h"

class LedSPPidSVCfgDlg : public CRegPage {
public:
    enum { IDD = 402 };
    enum {
        kUnitId = 1080,
        kSvtypeId = 1081,
        kLoopId = 1101,
        kStartId = 1102,
        kPotypeId = 1143,
    };
    static constexpr int kSegments = 60;

    LedSPPidSVCfgDlg();
    ~LedSPPidSVCfgDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_point = 0;
    int m_svtype = -1;
    int m_unit = -1;
    int m_loop = 0;
    int m_start = 0;
    int m_potype = -1;
    float m_segSV[kSegments] = {};
    int m_segtime[kSegments] = {};
};
