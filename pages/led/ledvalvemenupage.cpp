/*
 * Supplies the valve regulators' second menus with shared pieces: two display lists and three
 * groups of registers. A derived page passes its own block and a first register, and the helpers
 * place their fields relative to it, so the same members serve different register maps. The block
 * must already cover the whole group.
 */
#include "pages/led/ledvalvemenupage.h"

#include "pages/common/listtable.h"

CLedValveMenuPage::CLedValveMenuPage(UINT idTemplate) : CLedSecondMenuPage(idTemplate) {}

CLedValveMenuPage::~CLedValveMenuPage() = default;

const CListTable& CLedValveMenuPage::PidDisplays() {
    // The code is 3 x bar + digits, with the bar 0 target or 1 output and the digits 0 target, 1
    // output or 2 valve position. Code 4 thus shows the output on both.
    static const CListTable kDisplays({"光柱:目标值,数字:目标值", "光柱:目标值,数字:输出值", "光柱:目标值,数字:阀位值",
                                       "光柱:输出值,数字:目标值", "光柱:输出值,数字:输出值", "光柱:输出值,数字:阀位值"});
    return kDisplays;
}

const CListTable& CLedValveMenuPage::ProgramDisplays() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const CListTable kDisplays({"目标值", "输出值", "阀位值"});
    return kDisplays;
}

void CLedValveMenuPage::DescribeValve(CRegBlock& b, int reg) {
    b.Byte(reg, m_faalltime, "faalltime", "阀位行程时间", 1143);
    b.List(reg + 1, m_zfzmode, "zfzmode", "正反转手动方式", 1144).Entries({"触点输出", "点动输出"});
    // A float fills two registers, so with reg 100 this one takes 102 and 103.
    b.Float(reg + 2, m_manoh, "manoh", "阀门输出回差", 1145);
}

namespace {

// The second input's fields are named under its title, as its group on the page shows them.
const CString kSecondInput("外给定/阀位反馈");

// The title is passed by address, which is why it is a constant of the whole program and not a
// local.
CItemLabel SecondInput(const char* name) { return CItemLabel(&kSecondInput, name); }

}  // namespace

void CLedValveMenuPage::DescribeSecondInput(CRegBlock& b, int reg) {
    b.List(reg, m_signal2, "signal2", SecondInput("信号类型"), 1110, &kLedSignalTypeList);
    b.List(reg + 1, m_point2, "point2", SecondInput("小数点"), 1111, &kDecimalPointList);
    b.Byte(reg + 2, m_filter2, "filter2", SecondInput("滤波系数"), 1113);
    b.Float(reg + 3, m_pb2, "pb2", SecondInput("输入迁移零点"), 1117);
    // Three single registers and two floats make seven: this last one ends at reg + 6.
    b.Float(reg + 5, m_pk2, "pk2", SecondInput("输入迁移比例"), 1118);
}

void CLedValveMenuPage::DescribeSecondRange(CRegBlock& b, int reg) {
    b.Float(reg, m_low2, "low2", SecondInput("测量量程下限"), 1128);
    b.Float(reg + 2, m_range2, "range2", SecondInput("测量量程上限"), 1129);
}
