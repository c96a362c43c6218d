/*
 * Binds the second menus' shared members to registers in runs that a derived page strings
 * together. Each helper takes the block and a first register and adds its fields at fixed offsets
 * from it, one register for a list, byte or word and two for a float. The page chooses the order
 * and must keep the runs from overlapping and inside its block. m_ctrltype, m_outmode and m_piddis
 * belong to none of the runs, so a page that has them describes them itself.
 */
#include "pages/led/ledsecondmenupage.h"

#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "pages/common/listtable.h"

namespace {

// The control and retransmission outputs' limits and shifts are named under "控制" and "变送", so
// a group captioned with the output ("控制输出") shows "输出下限", "输出迁移零点".
const CString kControl("控制"), kRetransmission("变送");
// The label is given the address of the group name, which is why the names are constants of the
// file and not locals.
CItemLabel Control(const char* name) { return CItemLabel(&kControl, name); }
CItemLabel Retransmission(const char* name) { return CItemLabel(&kRetransmission, name); }

}  // namespace

CLedSecondMenuPage::CLedSecondMenuPage(UINT idTemplate) : CRegPage(idTemplate) {}

CLedSecondMenuPage::~CLedSecondMenuPage() = default;

// The common types come first and so keep the same positions on every page; with eight of them,
// the first entry of more has index 8, counted from 0. Only the pointers are copied, so the texts
// must outlive the table.
CListTable CLedSecondMenuPage::AlarmTypes(std::initializer_list<const char*> more) {
    std::vector<const char*> entries;
    for (int i = 0; i < kRegulatorAlarmTypeList.GetCount(); ++i) entries.push_back(kRegulatorAlarmTypeList.GetEntry(i));
    entries.insert(entries.end(), more);
    return CListTable(std::move(entries));
}

// The table is built on the first call and then shared, so the returned reference stays valid for
// the pages that use it.
const CListTable& CLedSecondMenuPage::ProgramPowerOnModes() {
    static const CListTable kModes({"停止状态", "起始段运行", "测量值起步", "记忆段运行"});
    return kModes;
}

// Takes as many registers as there are alarm types, plus four. From register 48 with two alarm
// types: signal 48, decimal point 49, alarms 50 and 51, flash alarm 52, filter 53. With four types
// the last two move to 54 and 55, so the caller's next run must start later. The alarm labels
// never get the input's name in front.
void CLedSecondMenuPage::DescribeInputAndAlarms(CRegBlock& b, int reg, const CString* input,
                                                std::initializer_list<AlarmTypeList> alarms) {
    static const char* const kLabels[] = {"第一报警类型", "第二报警类型", "第三报警类型", "第四报警类型"};
    static const char* const kKeys[] = {"almtype1", "almtype2", "almtype3", "almtype4"};
    static const int kIds[] = {kAlarmType1Id, kAlarmType2Id, kAlarmType3Id, kAlarmType4Id};
    auto label = [input](const char* name) { return input ? CItemLabel(input, name) : CItemLabel(name); };

    // Checked before any field is added: a fifth entry would read past the ends of the key, label
    // and id arrays.
    if (alarms.size() > std::size(kIds)) throw std::logic_error("a regulator has four alarm types at most");

    b.List(reg, m_signal1, "signal1", label("信号类型"), 1079, &kLedSignalTypeList);
    b.List(reg + 1, m_point1, "point1", label("小数点"), 1080, &kDecimalPointList);
    int i = 0;
    for (const AlarmTypeList& a : alarms) {
        b.List(reg + 2 + i, a.member, kKeys[i], kLabels[i], kIds[i]).Entries(a.entries);
        ++i;
    }
    // After the loop i is the number of alarm types, which puts the flash alarm right behind the
    // last of them.
    b.List(reg + 2 + i, m_alg1, "alg1", "闪烁报警", 1098, &kYesNoList);
    b.Byte(reg + 3 + i, m_filter1, "filter1", label("滤波系数"), kFilterId);
}

void CLedSecondMenuPage::DescribeAction(CRegBlock& b, int reg) {
    b.List(reg, m_functype, "functype", "作用方式", kActionId).Entries({"正作用", "反作用"});
}

void CLedSecondMenuPage::DescribeLink(CRegBlock& b, int reg) {
    b.ByteWord(reg, m_addr, "addr", "设备号", kAddrId);
    b.List(reg + 1, m_baud, "baud", "波特率", 1099, &kLedBaudList);
    b.List(reg + 2, m_prtalm, "prtalm", "报警打印", 1100, &kYesNoList);
    b.Word(reg + 3, m_prttime, "prttime", "定时打印", kTimedPrintId);
    b.List(reg + 4, m_unit, "unit", "单位", 1109, &kLedUnitList);
}

// The caller names only the input's two fields; the cold junction's labels are fixed. The literals
// 1083 and 1084 equal kInputZeroId and kInputSpanId.
void CLedSecondMenuPage::DescribeInputShifts(CRegBlock& b, int reg, CItemLabel zeroLabel, CItemLabel spanLabel) {
    b.Float(reg, m_pb1, "pb1", zeroLabel, 1083);
    b.Float(reg + 2, m_pk1, "pk1", spanLabel, 1084);
    b.Float(reg + 4, m_cb1, "cb1", "冷端迁移零点", kColdZeroId);
    b.Float(reg + 6, m_ck1, "ck1", "冷端迁移比例", kColdSpanId);
}

// These are the control output's limits; the retransmission output has its own pair, m_outlow2 and
// m_outrange2, in DescribeRetransmissionAndFlash.
void CLedSecondMenuPage::DescribeControlLimits(CRegBlock& b, int reg) {
    b.Float(reg, m_outlow, "outlow", Control("输出下限"), kOutputLowId);
    b.Float(reg + 2, m_outrange, "outrange", Control("输出上限"), kOutputHighId);
}

void CLedSecondMenuPage::DescribeOutputShifts(CRegBlock& b, int reg) {
    b.Float(reg, m_out1b, "out1b", "输出1迁移零点", kOutput1ZeroId);
    b.Float(reg + 2, m_out1k, "out1k", "输出1迁移比例", kOutput1SpanId);
    b.Float(reg + 4, m_out2b, "out2b", "输出2迁移零点", kOutput2ZeroId);
    b.Float(reg + 6, m_out2k, "out2k", "输出2迁移比例", kOutput2SpanId);
}

// Binds the same members, keys and controls as DescribeOutputShifts but with output 2 first: from
// register 70, m_out1b is at 74 here and at 70 there. A page uses the one that matches its
// regulator's register order, not both, or each member would be bound to two registers.
void CLedSecondMenuPage::DescribeShiftsRetransmissionFirst(CRegBlock& b, int reg) {
    b.Float(reg, m_out2b, "out2b", Retransmission("输出迁移零点"), kOutput2ZeroId);
    b.Float(reg + 2, m_out2k, "out2k", Retransmission("输出迁移比例"), kOutput2SpanId);
    b.Float(reg + 4, m_out1b, "out1b", Control("输出迁移零点"), kOutput1ZeroId);
    b.Float(reg + 6, m_out1k, "out1k", Control("输出迁移比例"), kOutput1SpanId);
}

void CLedSecondMenuPage::DescribeRetransmissionAndFlash(CRegBlock& b, int reg) {
    b.Float(reg, m_outlow2, "outlow2", "变送下限", kRetransLowId);
    b.Float(reg + 2, m_outrange2, "outrange2", "变送上限", kRetransHighId);
    b.Float(reg + 4, m_galow1, "galow1", "闪烁报警下限", kFlashLowId);
    b.Float(reg + 6, m_gahigh1, "gahigh1", "闪烁报警上限", kFlashHighId);
}

// Three floats, so a run that follows starts at reg + 6.
void CLedSecondMenuPage::DescribeRangeAndCutoff(CRegBlock& b, int reg) {
    b.Float(reg, m_low1, "low1", "测量量程下限", kLowId);
    b.Float(reg + 2, m_range1, "range1", "测量量程上限", kRangeId);
    b.Float(reg + 4, m_cutoff1, "cutoff1", "小信号切除", kCutoffId);
}
