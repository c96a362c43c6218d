// Control page "控制参数" (dialog 380) of the Ethernet PID board (model index
// 43), a fourteen-loop controller board: the input, alarm and PID settings
// of every loop, one record per loop, the loop chosen with "回路1" ..
// "回路14" shown, and a few board-wide values. The board keeps its settings
// parameter by parameter: "读取" and "写入" exchange thirteen blocks, each
// holding one or more parameters of all fourteen loops, then the two blocks
// of the board-wide values. Its floats travel high-order word first.
#pragma once

#include "pages/common/regpage.h"
#include "pages/common/shownrecord.h"
#include "platform/button.h"
#include "platform/cstring.h"

// Input and measurement-alarm settings of one loop. Lists hold the entry index, -1 for nothing
// chosen; the four measurement alarms are, in order, 下下限, 下限, 上限, 上上限.
struct EtherPidLoopInput {
    int signalType = -1;
    int decimals = -1;
    float rangeLow = 0.0f;
    float rangeHigh = 0.0f;
    float filter = 0.0f;  // travels as tenths in the low byte
    float cutoff = 0.0f;  // percent; tenths in the low byte
    float shiftRatio = 0.0f;
    float zeroShift = 0.0f;
    int measAlmFunction[4] = {-1, -1, -1, -1};
    int measAlmOutput[4] = {-1, -1, -1, -1};
    float measAlmValue[4] = {};
    float measAlmHyst[4] = {};
    float outerDevAlarm = 0.0f;
    float innerDevAlarm = 0.0f;
    int breakAlmFunction = -1;
    int breakAlmOutput = -1;
};

// PID and control-alarm settings of one loop. The output limits are tenths (shown in units).
struct EtherPidLoopCtrl {
    int ctrlFunction = -1;
    int ctrlType = -1;
    int action = -1;
    int outputType = -1;
    int outputPeriod = 0;
    int outputLow = 0;
    int outputHigh = 0;
    int suppression = 0;
    float setValue = 0.0f;
    float propBand = 0.0f;
    int integralTime = 0;
    int derivativeTime = 0;
    int almFunction[4] = {-1, -1, -1, -1};
    int almOutput[4] = {-1, -1, -1, -1};
    int almType[4] = {-1, -1, -1, -1};
    float almValue[4] = {};
    float almHyst[4] = {};
};

class CEtherPIDCtrlDlg : public CRegPage {
public:
    enum { IDD = 380 };
    static constexpr int kLoops = 14;
    // Ids of the loop buttons "回路1" .. "回路14".
    static const int kLoopButton[kLoops];

    // Ids of the controls of the loop shown, and of the static that heads them ("回路1").
    enum {
        kLoopHeadingId = 1658,
        kSignalTypeId = 1762,
        kDecimalsId = 1763,
        kRangeLowId = 1764,
        kRangeHighId = 1765,
        kFilterId = 1766,
        kCutoffId = 1767,
        kZeroShiftId = 1768,
        kShiftRatioId = 1769,
        kOuterDevAlarmId = 1782,
        kInnerDevAlarmId = 1783,
        kBreakAlmFunctionId = 1778,
        kBreakAlmOutputId = 1779,
        kCtrlFunctionId = 1729,
        kCtrlTypeId = 1668,
        kActionId = 1661,
        kOutputTypeId = 1662,
        kOutputPeriodId = 1663,
        kOutputLowId = 1664,
        kOutputHighId = 1665,
        kSuppressionId = 1666,
        kSetValueId = 1587,
        kPropBandId = 1588,
        kIntegralTimeId = 1589,
        kDerivativeTimeId = 1590,
    };
    // The same of the loop's alarms, by alarm: the measurement alarms 下下限 .. 上上限, the
    // control alarms 报警1 .. 报警4.
    static constexpr int kMeasAlmFunctionId[4] = {1730, 1732, 1734, 1736};
    static constexpr int kMeasAlmOutputId[4] = {1731, 1733, 1735, 1737};
    static constexpr int kMeasAlmValueId[4] = {1738, 1739, 1740, 1741};
    static constexpr int kMeasAlmHystId[4] = {1742, 1743, 1744, 1745};
    static constexpr int kAlmFunctionId[4] = {1746, 1748, 1750, 1752};
    static constexpr int kAlmOutputId[4] = {1747, 1749, 1751, 1753};
    static constexpr int kAlmTypeId[4] = {1770, 1771, 1772, 1773};
    static constexpr int kAlmValueId[4] = {1754, 1755, 1756, 1757};
    static constexpr int kAlmHystId[4] = {1758, 1759, 1760, 1761};
    // Ids of the board-wide controls; the three address octets are 1667, 1674 and 1675.
    enum {
        kOverHighHystId = 1775,
        kHotBoxUpperAlarmId = 1774,
        kHotBoxLowerAlarmId = 1777,
        kDev1314ValueId = 1780,
        kDev1314OutputId = 1781,
        kRelayActionId = 1776,
    };
    static constexpr int kIpByteId[3] = {1667, 1674, 1675};

    CEtherPIDCtrlDlg();
    ~CEtherPIDCtrlDlg() override;

    // The loop's alarm-enable word: bits 0..7 the measurement alarms' function and output in
    // turn, 8 and 9 the break alarm's, 10 the control function; a bit is 1 for a field not 0.
    WORD PackAlarmWord(int loop) const;
    void UnpackAlarmWord(int loop, WORD word);

    // The thirteen loop blocks, and the board-wide blocks; false at the first failed request,
    // which ends them (what was decoded before stays).
    bool ReadAllLoops();
    bool WriteAllLoops();
    bool ReadCommon();
    bool WriteCommon();
    // The 70-register window of one loop at 100 + 100 x loop (no deviation alarms in it).
    bool ReadLoopWindow(int loop);
    bool WriteLoopWindow(int loop);

    void DescribeExchange(CPagePlan& plan) override;
    void DescribeLoopBlocks(CPagePlan& plan);
    void DescribeCommon(CPagePlan& plan);
    void DescribeLoopWindow(CPagePlan& plan, int loop);
    // The dialog template, its lists' entries taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    void OnRead() override;
    void OnWrite() override;
    void OnLoop1() { OnLoop(0); }
    void OnLoop2() { OnLoop(1); }
    void OnLoop3() { OnLoop(2); }
    void OnLoop4() { OnLoop(3); }
    void OnLoop5() { OnLoop(4); }
    void OnLoop6() { OnLoop(5); }
    void OnLoop7() { OnLoop(6); }
    void OnLoop8() { OnLoop(7); }
    void OnLoop9() { OnLoop(8); }
    void OnLoop10() { OnLoop(9); }
    void OnLoop11() { OnLoop(10); }
    void OnLoop12() { OnLoop(11); }
    void OnLoop13() { OnLoop(12); }
    void OnLoop14() { OnLoop(13); }

    EtherPidLoopInput m_input[kLoops];
    EtherPidLoopCtrl m_ctrl[kLoops];

    int m_nCurLoop = 0;
    CShownRecord m_shown{m_nCurLoop};  // the controls show loop m_nCurLoop's records, headed by kLoopHeadingId

    float m_fOverHighHyst = 0.0f;
    float m_fHotBoxUpperAlarm = 0.0f;
    float m_fHotBoxLowerAlarm = 0.0f;
    float m_fDev1314Value = 0.0f;
    int m_nDev1314Output = -1;
    int m_nRelayAction = -1;
    int m_nIpByte[3] = {0, 0, 0};

    CButton m_btnRead;
    CButton m_btnWrite;

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Switches to loop n; false (staying on the loop shown) when the controls do not convert.
    bool OnLoop(int n);

private:
    // False with the message shown when a record of loops first .. end-1 or a board-wide value
    // cannot go out as it stands.
    bool CheckRecords(const CPagePlan& plan, int first, int end);
    bool Run(CPagePlan& plan);
};
