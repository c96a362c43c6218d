// Compensation page "补偿参数" (dialog 271) of the GK20 volume meter: for
// each of the two level channels the volume ratio and zero and the mass
// ratio and zero, four floats behind select register 92 in the window
// 93..100. The model id is checked in register 39. A read that fails part
// way still shows the channel it reached.
#pragma once

#include "pages/common/regpage.h"

class CLcdRjyCompDlg : public CRegPage {
public:
    enum { IDD = 271 };
    static constexpr int kSelectReg = 92;
    static constexpr int kWindow = 8;  // registers 93..100
    static constexpr int kChannels = 2;
    static constexpr int kValues = 4;  // 容积比例, 容积零点, 质量比例, 质量零点

    // Edit of value v (0..3, in the order above) of level channel c (0 or 1).
    static int Control(int channel, int value) { return 1364 + 4 * channel + value; }

    CLcdRjyCompDlg();
    ~CLcdRjyCompDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template of the page's fields.
    static DlgTemplate Template(const CPageFields& f);

    // Index 0: level channel 1, index 1: level channel 2.
    float m_vk[kChannels];
    float m_vb[kChannels];
    float m_mk[kChannels];
    float m_mb[kChannels];
};
