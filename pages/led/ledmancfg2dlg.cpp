/*
 * Describes the second menu as four adjoining register blocks: general settings with both outputs,
 * one block for each input, and the control output. Both inputs go through one routine, which
 * takes a table of control ids and a set of references to the page's members, so the register
 * layout is written once and the shorter second input only leaves parts out.
 */
#include "pages/led/ledmancfg2dlg.h"

#include <mutex>
#include <set>
#include <string>

#include "pages/common/listtable.h"

namespace {

const CListTable kOutputTypes({"外给定变送", "阀位反馈变送", "模拟控制"});

// An output's type list is named under the output's ordinal, its other fields under the type
// list's label, as its group (captioned with that label) shows them.
const CString kFirst("第一"), kSecond("第二");
const CString kFirstOutput("第一输出方式"), kSecondOutput("第二输出方式");
CItemLabel FirstOutput(const char* name) { return CItemLabel(&kFirstOutput, name); }
CItemLabel SecondOutput(const char* name) { return CItemLabel(&kSecondOutput, name); }

// One input's values; the cold junction and the cut-off only where the input has them.
struct InputValues {
    // The references bind straight to the page's members and are filled by position: swapping two
    // of the same type would still compile and would exchange their registers.
    int &signal, &point, &unit, &alg, &filter;
    float &pb, &pk, &galow, &gahigh, &gzlow, &gzhigh, &low, &range;
    // cb and ck go together, as only cb is tested before both are used.
    float* cb = nullptr;
    float* ck = nullptr;
    float* cutoff = nullptr;
};

// The file key of input n's field: the name alone for the first input, then numbered
// ("signal", "signal2"). Kept for the program's life, as the descriptions' keys are.
const char* InputKey(const char* name, int n) {
    if (n == 1) return name;
    static std::mutex mx;
    // Inserting a key that is already there returns the existing string, so repeated descriptions
    // get the same pointer and the set stops growing.
    static std::set<std::string> kept;  // set nodes never move
    std::lock_guard<std::mutex> lock(mx);
    return kept.insert(name + std::to_string(n)).first->c_str();
}

// Input n from register r on.
void DescribeInput(CRegBlock& b, int r, int n, const CLedManCfg2Dlg::InputIds& id, const InputValues& v) {
    auto label = [&id](const char* name) { return CItemLabel(&id.name, name); };
    auto key = [n](const char* name) { return InputKey(name, n); };
    b.List(r, v.signal, key("signal"), label("信号类型"), id.signal, &kLedSignalTypeList);
    b.List(r + 1, v.point, key("point"), label("小数点"), id.point, &kDecimalPointList);
    b.List(r + 2, v.unit, key("unit"), label("单位"), id.unit, &kLedUnitList);
    b.List(r + 3, v.alg, key("alg"), label("闪烁报警"), id.alg, &kYesNoList);
    b.Byte(r + 4, v.filter, key("filter"), label("滤波系数"), id.filter);
    b.Float(r + 5, v.pb, key("pb"), label("输入迁移零点"), id.pb);
    b.Float(r + 7, v.pk, key("pk"), label("输入迁移比例"), id.pk);
    // The fixed part takes nine registers: five single ones and two floats. For input 1 this moves
    // r from 75 to 84; the cold junction fills 84 to 87, the limits start at 88 and the cut-off
    // ends at 101. Input 2 goes from 102 to 111 and ends at 122.
    r += 9;
    if (v.cb) {
        b.Float(r, *v.cb, key("cb"), "冷端迁移零点", id.cb);
        b.Float(r + 2, *v.ck, key("ck"), "冷端迁移比例", id.ck);
        r += 4;
    }
    b.Float(r, v.galow, key("galow"), label("闪烁报警下限"), id.galow);
    b.Float(r + 2, v.gahigh, key("gahigh"), label("闪烁报警上限"), id.gahigh);
    b.Float(r + 4, v.gzlow, key("gzlow"), id.barLow, id.gzlow);
    b.Float(r + 6, v.gzhigh, key("gzhigh"), id.barHigh, id.gzhigh);
    b.Float(r + 8, v.low, key("low"), label("测量量程下限"), id.low);
    b.Float(r + 10, v.range, key("range"), label("测量量程上限"), id.range);
    if (v.cutoff) b.Float(r + 12, *v.cutoff, key("cutoff"), "小信号切除", id.cutoff);
}

}  // namespace

// A zero id here must match a null pointer in the values given to DescribeInput: the template
// tests the ids, the exchange tests the pointers, and neither sees the other.
const CLedManCfg2Dlg::InputIds CLedManCfg2Dlg::kInputs[2] = {
    {"外给定", "PV光柱下限", "PV光柱上限", 1079, 1080, 1109, 1098, 1104, 1083, 1084, 1085, 1086, 1095, 1101, 1102,
     1103, 1081, 1082, 1108},
    {"阀位反馈", "SV光柱下限", "SV光柱上限", 1110, 1111, 1116, 1112, 1113, 1117, 1118, 0, 0, 1124, 1125, 1126, 1127,
     1128, 1129, 0},
};

CLedManCfg2Dlg::CLedManCfg2Dlg() : CRegPage(IDD) { UseTemplate(&Template); }

CLedManCfg2Dlg::~CLedManCfg2Dlg() = default;

void CLedManCfg2Dlg::DescribeExchange(CPagePlan& plan) {
    // Registers 48 to 74. Each block begins where the one before ends: 48 + 27 = 75, 75 + 27 =
    // 102, 102 + 21 = 123, and the last runs to 135.
    CRegBlock& b = plan.Block(48, 27);
    b.Byte(48, m_addr, "addr", "设备号", 1106);
    b.List(49, m_baud, "baud", "波特率", 1099, &kLedBaudList);
    b.List(50, m_prtalm, "prtalm", "报警打印", 1100, &kYesNoList);
    b.Word(51, m_prttime, "prttime", "定时打印", 1107);
    b.List(52, m_disp, "disp", "显示方式", kDispId).Entries({"PV:外给定,SV:阀位反馈", "SV:外给定,PV:阀位反馈"});
    b.Byte(53, m_almtype1, "almtype1", "第一报警类型", kAlmtype1Id);
    b.Byte(54, m_almtype2, "almtype2", "第二报警类型", kAlmtype2Id);
    b.Byte(55, m_almtype3, "almtype3", "第三报警类型", kAlmtype3Id);
    b.Byte(56, m_almtype4, "almtype4", "第四报警类型", kAlmtype4Id);
    b.List(57, m_outtype, "outtype", CItemLabel(&kFirst, "输出方式"), 1133).Entries(kOutputTypes);
    b.Float(58, m_out1b, "out1b", FirstOutput("输出迁移零点"), kOut1bId);
    b.Float(60, m_out1k, "out1k", FirstOutput("输出迁移比例"), kOut1kId);
    // The null key is what leaves this limit and the next out of the configuration file; the
    // second output's limits have keys. The ids 1092 and 1093 are those the template looks up as
    // kOutlowId and kOutrangeId.
    b.Float(62, m_outlow, nullptr, FirstOutput("输出下限"), 1092);
    b.Float(64, m_outrange, nullptr, FirstOutput("输出上限"), 1093);
    b.List(66, m_outtype2, "outtype2", CItemLabel(&kSecond, "输出方式"), 1134).Entries(kOutputTypes);
    b.Float(67, m_out2b, "out2b", SecondOutput("输出迁移零点"), kOut2bId);
    b.Float(69, m_out2k, "out2k", SecondOutput("输出迁移比例"), kOut2kId);
    b.Float(71, m_outlow2, "outlow2", SecondOutput("输出下限"), kOutlow2Id);
    b.Float(73, m_outrange2, "outrange2", SecondOutput("输出上限"), kOutrange2Id);

    CRegBlock& c = plan.Block(75, 27);
    DescribeInput(c, 75, 1, kInputs[0],
                  {m_signal, m_point, m_unit, m_alg, m_filter, m_pb, m_pk, m_galow, m_gahigh, m_gzlow, m_gzhigh, m_low,
                   m_range, &m_cb, &m_ck, &m_cutoff});
    CRegBlock& d = plan.Block(102, 21);
    // The last three pointers are omitted and stay null, so no cold junction or cut-off registers
    // are laid out, six fewer than for input 1.
    DescribeInput(d, 102, 2, kInputs[1],
                  {m_signal2, m_point2, m_unit2, m_alg2, m_filter2, m_pb2, m_pk2, m_galow2, m_gahigh2, m_gzlow2,
                   m_gzhigh2, m_low2, m_range2});

    // Five single registers and four floats make up the count of 13.
    CRegBlock& e = plan.Block(123, 13);
    e.List(123, m_ctrltype, "ctrltype", "控制输出类型", kCtrltypeId)
        .Entries({"模拟量控制", "正反转无反馈触点", "正反转带反馈点动", "正反转带反馈触点"});
    e.Float(124, m_ctrllow, "ctrllow", "控制量程下限", kCtrllowId);
    e.Float(126, m_ctrlhigh, "ctrlhigh", "控制量程上限", kCtrlhighId);
    e.List(128, m_mtoatype, "mtoatype", "手转自动类型", kMtoatypeId).Entries({"无限幅", "有限幅"});
    e.Float(129, m_mtoahold, "mtoahold", "手转自动限幅", kMtoaholdId);
    e.Byte(131, m_mtoatime, "mtoatime", "手转自动积分时间", kMtoatimeId);
    e.Float(132, m_ctrlh, "ctrlh", "自动控制输出回差", kCtrlhId);
    e.List(134, m_potype, "potype", "上电手自动状态", kPotypeId).Entries({"手动", "自动", "记忆"});
    e.List(135, m_vtype, "vtype", "阀门类型", kVtypeId).Entries({"无限位", "有限位"});
}
