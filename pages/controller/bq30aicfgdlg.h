// Page "模拟输入" (dialog 404) of the BQ10 acquisition unit and the BQ30
// regulator: the 16 analog inputs, each reached through select register 40
// and the 11 registers behind it.
#pragma once

#include "pages/controller/bqcfgpage.h"

class BQ30AiCfgDlg : public CBqCfgPage {
public:
    enum { IDD = 404 };
    // The controls of input 1's fields: input k's tag and decimal point are k - 1 after them,
    // its other fields 6 (k - 1) after them.
    enum {
        kTagId = 1354,
        kSignalId = 1895,
        kUnitId = 1896,
        kFilterId = 1897,
        kLowId = 1898,
        kRangeId = 1899,
        kCutoffId = 1900,
        kPointId = 1991,
    };
    static constexpr int kChannels = 16;

    BQ30AiCfgDlg();
    ~BQ30AiCfgDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // Element i is input channel i + 1; lists hold the instrument's code.
    int m_tag[kChannels];
    int m_signal[kChannels];
    int m_unit[kChannels];
    int m_point[kChannels];
    float m_range[kChannels];
    float m_low[kChannels];
    int m_filter[kChannels];
    float m_cutoff[kChannels];
};
