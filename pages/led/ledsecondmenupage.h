// Second menus "二级菜单" of the LED regulators and program regulators: the
// members every one of them has (measuring input, the first two alarm
// types, the flash alarm, communication and printing, the controller
// functions they share, the control and retransmission outputs) and the
// runs of fields that stand alike on several of them, each from the
// register given.
#pragma once

#include <initializer_list>

#include "pages/common/listtable.h"
#include "pages/common/regpage.h"

class CLedSecondMenuPage : public CRegPage {
public:
    // The controls of the runs of fields the second menus share.
    enum {
        kSignalId = 1079,
        kPointId = 1080,
        kUnitId = 1109,
        kLowId = 1081,
        kRangeId = 1082,
        kInputZeroId = 1083,
        kInputSpanId = 1084,
        kColdZeroId = 1085,
        kColdSpanId = 1086,
        kFilterId = 1104,
        kCutoffId = 1108,
        kFlashAlarmId = 1098,
        kFlashLowId = 1095,
        kFlashHighId = 1101,
        kAddrId = 1106,
        kBaudId = 1099,
        kAlarmPrintId = 1100,
        kTimedPrintId = 1107,
        kSecondSignalId = 1110,
        kSecondPointId = 1111,
        kSecondFilterId = 1113,
        kSecondZeroId = 1117,
        kSecondSpanId = 1118,
        kSecondLowId = 1128,
        kSecondRangeId = 1129,
        kSvBarLowId = 1126,
        kSvBarHighId = 1127,
        kValveTimeId = 1143,
        kValveManualId = 1144,
        kValveBandId = 1145,
        kOutput1ZeroId = 1088,
        kOutput1SpanId = 1089,
        kAlarmType1Id = 1090,
        kAlarmType2Id = 1091,
        kOutputLowId = 1092,
        kOutputHighId = 1093,
        kAlarmType3Id = 1094,
        kAlarmType4Id = 1096,
        kOutput2ZeroId = 1120,
        kOutput2SpanId = 1121,
        kRetransLowId = 1122,
        kRetransHighId = 1123,
        kControlTypeId = 1135,
        kActionId = 1139,
        kOutputModeId = 1140,
        kPidDisplayId = 1141,
    };
    explicit CLedSecondMenuPage(UINT idTemplate);
    ~CLedSecondMenuPage() override;

    int m_addr = 0;
    int m_alg1 = -1;
    int m_almtype1 = -1;
    int m_almtype2 = -1;
    int m_baud = -1;
    float m_cb1 = 0.0f;
    float m_ck1 = 0.0f;
    int m_ctrltype = -1;
    float m_cutoff1 = 0.0f;
    int m_filter1 = 0;
    int m_functype = -1;
    float m_gahigh1 = 0.0f;
    float m_galow1 = 0.0f;
    float m_low1 = 0.0f;
    int m_outmode = -1;
    float m_out1b = 0.0f;
    float m_out2b = 0.0f;
    float m_out1k = 0.0f;
    float m_out2k = 0.0f;
    float m_outlow = 0.0f;
    float m_outlow2 = 0.0f;
    float m_outrange = 0.0f;
    float m_outrange2 = 0.0f;
    float m_pb1 = 0.0f;
    float m_pk1 = 0.0f;
    int m_point1 = -1;
    int m_prtalm = -1;
    int m_prttime = 0;
    float m_range1 = 0.0f;
    int m_signal1 = -1;
    int m_piddis = -1;
    int m_unit = -1;

protected:
    // The entries of an alarm-type list: the eight alarm types every regulator has, then the
    // page's own (string literals).
    static CListTable AlarmTypes(std::initializer_list<const char*> more);
    // The entries of "上电方式" of the program regulators.
    static const CListTable& ProgramPowerOnModes();
    // An alarm type's member and the entries of its list.
    struct AlarmTypeList {
        int& member;
        const CListTable& entries;
    };
    // The measuring input from reg on: signal type, decimal point, the alarm types ("第一报警类型"
    // on, a register each), flash alarm and filter. input (null for none) heads the labels of
    // the input's own fields: "测量信号" of "测量信号信号类型".
    void DescribeInputAndAlarms(CRegBlock& b, int reg, const CString* input,
                                std::initializer_list<AlarmTypeList> alarms);
    // "作用方式": reg.
    void DescribeAction(CRegBlock& b, int reg);
    // "设备号", "波特率", "报警打印", "定时打印", "单位": reg to reg+4.
    void DescribeLink(CRegBlock& b, int reg);
    // The measuring input's shift (under the labels given), then the cold junction's: reg to
    // reg+7.
    void DescribeInputShifts(CRegBlock& b, int reg, CItemLabel zeroLabel, CItemLabel spanLabel);
    // "控制输出下限" and "控制输出上限": reg to reg+3.
    void DescribeControlLimits(CRegBlock& b, int reg);
    // Output 1's shift, then output 2's: reg to reg+7.
    void DescribeOutputShifts(CRegBlock& b, int reg);
    // The retransmission output's shift, then the control output's: reg to reg+7.
    void DescribeShiftsRetransmissionFirst(CRegBlock& b, int reg);
    // The retransmission range, then the flash alarm's limits: reg to reg+7.
    void DescribeRetransmissionAndFlash(CRegBlock& b, int reg);
    // The measuring range and the small-signal cut-off as the program regulators name them:
    // reg to reg+5.
    void DescribeRangeAndCutoff(CRegBlock& b, int reg);
};
