// Page "模拟输入" (dialog 411) of the BQ60 flow computer: its 3 analog
// inputs, each reached through select register 40 and the 11 registers
// behind it. The signal and unit lists are shorter than the instrument's
// code tables: a code a list does not hold shows nothing chosen and goes
// back unchanged.
#pragma once

#include "pages/controller/bqcfgpage.h"

class BQ60AiCfgDlg : public CBqCfgPage {
public:
    enum { IDD = 411 };
    static constexpr int kChannels = 3;
    // The controls of each channel's fields, channel 1 first.
    static constexpr int kTagIds[kChannels] = {2009, 2010, 2011};
    static constexpr int kSignalIds[kChannels] = {1253, 1257, 1261};
    static constexpr int kUnitIds[kChannels] = {1254, 1258, 1262};
    static constexpr int kPointIds[kChannels] = {1272, 1274, 1275};
    static constexpr int kRangeIds[kChannels] = {1019, 1020, 1021};
    static constexpr int kLowIds[kChannels] = {1256, 1260, 1264};
    static constexpr int kFilterIds[kChannels] = {1255, 1259, 1263};
    static constexpr int kCutoffIds[kChannels] = {1189, 1190, 1191};

    BQ60AiCfgDlg();
    ~BQ60AiCfgDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // Element i is channel i + 1. m_signal holds the list position of its mapped code (-1 for a
    // code the mapping lacks, which goes back as read); channel 1's m_unit the code - 1; the other
    // lists hold the code.
    int m_tag[kChannels];
    int m_signal[kChannels];
    int m_unit[kChannels];
    int m_point[kChannels];
    float m_range[kChannels];
    float m_low[kChannels];
    int m_filter[kChannels];
    float m_cutoff[kChannels];

    DECLARE_MESSAGE_MAP()
};
