/*
 * Binds the members of fourteen outputs to registers, control ids and the blocks of the
 * configuration file. DescribeExchange runs each output through the same register window, with the
 * control ids taken from IdsOf, and DescribeAoSection lays out the file section from the same
 * members.
 */
#include "pages/recorder/jlyv32aodlg.h"

#include "cfgfile/recordersections.h"
#include "pages/common/itemlabel.h"

namespace {
const char kRowFormat[] = "输出通道%d";
}  // namespace

const CListTable CJlyV32AoDlg::kOutputTypes({"无", "0～10mA", "0～20mA", "4～20mA", "0～5V", "1～5V", "0～10V"});

std::vector<CString> CJlyV32AoDlg::ChannelItems() {
    std::vector<CString> items;
    for (int n = 1; n <= kChannels; ++n) items.push_back(CString::Formatted("%s%d", "通道", n));
    return items;
}

// The ids follow no single formula, so each group of outputs has its own. Output index 5 gives i =
// 1 and s = 1303: channel 1303, type 1302, low 1304, range 1305, k 1340 and b 1341. The last line
// is meant for index 13 but answers for any larger one too, so callers must stay below kOutputs.
CJlyV32AoDlg::RowIds CJlyV32AoDlg::IdsOf(int o) {
    if (o < 4) return {1286 + o, 1282 + o, 1290 + 2 * o, 1291 + 2 * o, 1330 + 2 * o, 1331 + 2 * o};
    if (o < 12) {
        const int i = o - 4;
        const int s = 1299 + 4 * i;
        return {s, s - 1, s + 1, s + 2, 1338 + 2 * i, 1339 + 2 * i};
    }
    if (o == 12) return {1355, 1354, 1356, 1357, 1378, 1379};
    return {1359, 1358, 1360, 1361, 1380, 1381};
}

CJlyV32AoDlg::CJlyV32AoDlg() : CRegPage(IDD) {
    UseTemplate(&Template);
    m_nModelReg = 0;
    m_nModelMode = 1;
    m_lockButtons = {1087, 1022};
    m_bShowAfterFailedRead = true;
    for (int o = 0; o < kOutputs; ++o) {
        // -1 means no entry chosen, as 0 is already the first one.
        m_Channel[o] = m_Type[o] = -1;
        m_Low[o] = m_Range[o] = m_k[o] = m_b[o] = 0.0f;
    }
}

CJlyV32AoDlg::~CJlyV32AoDlg() = default;

void CJlyV32AoDlg::DescribeExchange(CPagePlan& plan) {
    const int S = kSelReg;
    plan.Loop(kOutputs, [&](CPagePlan& item, int o) {
        const RowIds id = IdsOf(o);
        const int n = o + 1;
        // The select register takes the 0-based index, while the labels count from 1. The floats
        // take two registers each, at 73, 75, 77 and 79, so the window ends at 80.
        CRegBlock& w = item.SelectWindow(S, 10, o);
        w.List(S + 1, m_Channel[o], "Channel", ItemLabel(kRowFormat, n, "输入通道"), id.channel);
        w.List(S + 2, m_Type[o], "Type", ItemLabel(kRowFormat, n, "输出类型"), id.type).Entries(kOutputTypes);
        w.Float(S + 3, m_Low[o], "Low", ItemLabel(kRowFormat, n, "输出下限"), id.low);
        w.Float(S + 5, m_Range[o], "Range", ItemLabel(kRowFormat, n, "输出上限"), id.range);
        w.Float(S + 7, m_k[o], "k", ItemLabel(kRowFormat, n, "迁移系数"), id.k);
        w.Float(S + 9, m_b[o], "b", ItemLabel(kRowFormat, n, "迁移零点"), id.b);
    });
}

void CJlyV32AoDlg::DescribeAoSection(CKvLayout& layout) {
    // Blocks 15 to 18 belong to no output: written neutral (nothing chosen, zero values), read
    // and checked as the others, and stored nowhere.
    layout.Section("[AO Config]").Fields(*this);
    for (int o = 0; o < 18; ++o) {
        if (o < kOutputs) {
            recfile::OutputBlock(layout, *this, o);
        } else {
            layout.Block("[Ao %02d]", o + 1);
            // These stand in for members: the first three supply fixed values for writing, and
            // drop discards what was read.
            auto none = [] { return -1; };
            auto count = [] { return 1; };
            auto zero = [] { return 0; };
            auto drop = [](int) {};
            // The lower bound of -1 lets the neutral value pass the check when the file is read
            // back.
            layout.Int("Channel", none, drop).Range(-1, 255).Int("Type", none, drop).Range(-1, 255);
            for (const char* key : {"Range_point", "Low_point", "b_point", "k_point"})
                layout.Int(key, count, drop).Range(0, 6);
            for (const char* key : {"Range", "Low", "b", "k"}) layout.Int(key, zero, drop);
        }
        layout.Blank();
    }
}
