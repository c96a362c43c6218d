/*
 * Describes registers 10 to 54 once for both directions, tying each value to a member, a key, a
 * label and a control id. The lambdas in DescribeExchange choose the block and the encoding, so
 * the list below them reads in register order. m_point, held in register 21, sets the scale of the
 * values in the measured unit, so those fields depend on it wherever they stand. Template draws
 * its labels and entries from the same description.
 */
#include "pages/led/ledspidcfgdlg.h"

#include "pages/common/listtable.h"
#include "pages/led/ledspidlists.h"

namespace {

// An entry's position is its register code, 0 to 5, for both alarms, so the order must not change.
const CListTable kAlarmTypes({"无报警", "下限报警", "上限报警", "下偏差报警", "上偏差报警", "偏差内报警"});

}  // namespace

LedsPidCfgDlg::LedsPidCfgDlg() : CRegPage(IDD) {
    UseTemplate(&Template);
    m_nModelReg = 0;
}

LedsPidCfgDlg::~LedsPidCfgDlg() = default;

void LedsPidCfgDlg::DescribeExchange(CPagePlan& plan) {
    // The same registers in other blocks per direction: b holds 10 to 33 on reading and 10 to
    // 39 on writing, c the rest up to 54.
    const int split = plan.IsRead() ? 34 : 40;
    // Reading takes 24 registers here and 21 in the next block, writing 30 and 15; either way the
    // two cover the same 45.
    CRegBlock& b = plan.Block(10, split - 10);
    CRegBlock& c = plan.Block(split, 55 - split);
    auto at = [&](int reg) -> CRegBlock& { return reg < split ? b : c; };
    const RegEnc s16 = RegEnc::kSWord;
    // With one decimal in m_point, 50.0 travels as 500. More decimals narrow what fits a signed
    // 16-bit register: at three the highest value is 32.767.
    auto unit = [&](int reg, float& m, const char* key, const char* label, int ctrl) {
        at(reg).ScaledBy(reg, s16, m_point, m, key, label, ctrl);
    };
    // The scale is a constant and does not follow m_point: 1.000 with three decimals travels as
    // 1000.
    auto fixed = [&](int reg, int decimals, float& m, const char* key, const char* label, int ctrl) {
        at(reg).Scaled(reg, s16, decimals, m, key, label, ctrl);
    };
    auto number = [&](int reg, int& m, const char* key, const char* label, int ctrl) {
        at(reg).SWord(reg, m, key, label, ctrl);
    };
    // Returns the field so that the caller can chain its entries and, where code and position
    // differ, an offset.
    auto list = [&](int reg, int& m, const char* key, const char* label, int ctrl) -> CRegField& {
        return at(reg).SWord(reg, m, key, label, ctrl).AsList();
    };

    number(10, m_loc, "loc", "LoC", kLocId);
    unit(11, m_almvalue1, "almvalue1", "第一报警值", kAlmvalue1Id);
    unit(12, m_almvalue2, "almvalue2", "第二报警值", kAlmvalue2Id);
    unit(13, m_SV, "SV", "控制目标值", kSVId);
    unit(14, m_almband1, "almband1", "第一报警回差", kAlmband1Id);
    unit(15, m_almband2, "almband2", "第二报警回差", kAlmband2Id);
    unit(16, m_onoffband, "onoffband", "位式控制回差值", kOnoffbandId);
    list(17, m_sdis, "sdis", "SV显示内容", kSdisId)
        .Entries({"分度号", "第1报警值", "第2报警值", "控制目标值", "输出值", "PH", "摄氏度", "不显示"});
    // Registers 18 and 19 have no member or control; both lie in b in either direction.
    b.Zero(18);
    b.Zero(19);
    list(20, m_signal, "signal", "信号类型", kSignalId).Entries(kLedSignalTypeList);
    list(21, m_point, "point", "小数点", kPointId).Entries(kDecimalPointList);
    list(22, m_almtype1, "almtype1", "第一报警类型", kAlmtype1Id).Entries(kAlarmTypes);
    list(23, m_almtype2, "almtype2", "第二报警类型", kAlmtype2Id).Entries(kAlarmTypes);
    list(24, m_ctrlmode, "ctrlmode", "控制方式", kCtrlmodeId).Entries({"连续PID", "位式控制"});
    number(25, m_filter, "filter", "滤波系数", kFilterId);
    number(26, m_addr, "addr", "设备号", kAddrId);
    list(27, m_baud, "baud", "波特率", kBaudId).Entries(kLedBaudList);
    unit(28, m_pb, "pb", "输入迁移零点", kPbId);
    fixed(29, 3, m_pk, "pk", "输入迁移比例", kPkId);
    fixed(30, 1, m_outlow, "outlow", "输出下限", kOutlowId);
    fixed(31, 1, m_outrange, "outrange", "输出上限", kOutrangeId);
    unit(32, m_low, "low", "测量量程下限", kLowId);
    unit(33, m_range, "range", "测量量程上限", kRangeId);
    // Registers 34 to 39 change blocks with the direction, so they have to go through at() rather
    // than name b or c.
    fixed(34, 1, m_cutoff, "cutoff", "小信号切除", kCutoffId);
    list(35, m_aotype, "aotype", "模拟输出类型", kAotypeId).Entries({"0~20mA", "0~10mA", "4~20mA", "0~5V", "1~5V", "无输出"});
    unit(36, m_cb, "cb", "冷端迁移零点", kCbId);
    fixed(37, 3, m_ck, "ck", "冷端迁移比例", kCkId);
    unit(38, m_svhigh, "svhigh", "目标上限值", kSvhighId);
    list(39, m_pidtype, "pidtype", "作用方式", kPidtypeId).Entries({"正作用", "反作用"});
    fixed(40, 3, m_out1b, "out1b", "输出迁移零点", kOut1bId);
    fixed(41, 3, m_out1k, "out1k", "输出迁移比例", kOut1kId);
    list(42, m_powerfreq, "powerfreq", "电源频率", kPowerfreqId).Entries({"50Hz", "60Hz"});
    // The register holds entry + 1.
    list(43, m_sampfilter, "sampfilter", "采样滤波", kSampfilterId).Entries(kSPidSampleFilterList).Offset(-1);
    list(44, m_ctrltype, "ctrltype", "算式类型", kCtrltypeId).Entries({"温控算式", "经典算式"});
    // 45 to 49 lie above both split points, so c holds them either way.
    for (int r = 45; r <= 49; ++r) c.Zero(r);
    unit(50, m_P, "P", "比例带 P", kPId);
    number(51, m_I, "I", "积分时间 I", kIId);
    number(52, m_D, "D", "微分时间 D", kDId);
    number(53, m_outtime, "outtime", "输出周期", kOuttimeId);
    fixed(54, 2, m_SF, "SF", "抑制系数", kSFId);
}
