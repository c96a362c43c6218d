// Page "一、二级菜单" (dialog 400) of the KM00 simple regulator (model index
// 0) and the KM40 program regulator (1): both menu levels in one page. Every
// register is a signed 16-bit value; values in the measured unit travel as
// value x 10^dp with dp the decimal point of register 21 (as read in the same
// "读取", as chosen on "写入"), the others with fixed decimals. Reading splits
// registers 10 to 54 at 33/34, writing at 39/40. No configuration file
// carries this page.
#pragma once

#include "pages/common/regpage.h"

class LedsPidCfgDlg : public CRegPage {
public:
    enum { IDD = 400 };
    enum {
        kSignalId = 1079,
        kPointId = 1080,
        kLowId = 1081,
        kRangeId = 1082,
        kPbId = 1083,
        kPkId = 1084,
        kCbId = 1085,
        kCkId = 1086,
        kOut1bId = 1088,
        kOut1kId = 1089,
        kAlmtype1Id = 1090,
        kAlmtype2Id = 1091,
        kAlmvalue1Id = 1092,
        kAlmvalue2Id = 1093,
        kOutlowId = 1094,
        kOutrangeId = 1095,
        kAotypeId = 1097,
        kLocId = 1098,
        kAlmband1Id = 1099,
        kAlmband2Id = 1100,
        kBaudId = 1101,
        kPowerfreqId = 1102,
        kSdisId = 1103,
        kPId = 1104,
        kIId = 1105,
        kDId = 1106,
        kFilterId = 1107,
        kCutoffId = 1108,
        kAddrId = 1109,
        kSampfilterId = 1110,
        kOuttimeId = 1134,
        kCtrlmodeId = 1135,
        kPidtypeId = 1139,
        kSFId = 1309,
        kOnoffbandId = 1728,
        kSVId = 1891,
        kSvhighId = 1892,
        kCtrltypeId = 1893,
    };

    LedsPidCfgDlg();
    ~LedsPidCfgDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    float m_almband1 = 0.0f;
    float m_almband2 = 0.0f;
    float m_almvalue1 = 0.0f;
    float m_almvalue2 = 0.0f;
    int m_loc = 0;
    int m_outtime = 0;
    int m_D = 0;
    int m_I = 0;
    float m_P = 0.0f;
    float m_onoffband = 0.0f;
    float m_SV = 0.0f;
    float m_svhigh = 0.0f;
    float m_SF = 0.0f;
    int m_sdis = 0;
    int m_almtype1 = -1;
    int m_almtype2 = -1;
    int m_baud = -1;
    int m_point = -1;
    int m_signal = -1;
    int m_addr = 0;
    float m_cutoff = 0.0f;
    int m_filter = 0;
    int m_sampfilter = -1;
    int m_powerfreq = -1;
    float m_low = 0.0f;
    float m_range = 0.0f;
    float m_pb = 0.0f;
    float m_pk = 0.0f;
    float m_cb = 0.0f;
    float m_ck = 0.0f;
    float m_out1b = 0.0f;
    float m_out1k = 0.0f;
    float m_outlow = 0.0f;
    float m_outrange = 0.0f;
    int m_aotype = -1;
    int m_ctrlmode = -1;
    int m_pidtype = -1;
    int m_ctrltype = -1;
};
