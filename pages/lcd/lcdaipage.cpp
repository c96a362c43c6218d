/*
 * Describes analog-input channels from one table of control ids, once as register fields and once
 * as a dialog grid. DescribeChannels ties each channel's members to the registers of its window,
 * and ChannelGridTemplate places the controls of such fields in a column per channel. Derived
 * pages supply the table, the member arrays and the channel count, which may not exceed the
 * table's four columns or the length of the arrays.
 */
#include "pages/lcd/lcdaipage.h"

#include <string>
#include <vector>

#include "pages/common/itemlabel.h"
#include "pages/common/listtable.h"
#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

namespace {
// Indexed by Row, so the order must follow that enum.
const char* const kRowLabels[CLcdAiPage::kRows] = {"信号类型",     "单位",         "滤波系数", "量程小数点",
                                                   "测量量程下限", "测量量程上限", "棒图下限", "棒图上限",
                                                   "小信号切除",   "累积功能"};
}  // namespace

BEGIN_MESSAGE_MAP(CLcdAiPage, CRegPage)
    ON_BN_CLICKED(1023, &CRegPage::OnWrite)
END_MESSAGE_MAP()

CLcdAiPage::CLcdAiPage(UINT idTemplate) : CRegPage(idTemplate) {
    m_nModelReg = 39;
    m_nModelMode = 1;
    m_bShowAfterFailedRead = true;
}

const char* CLcdAiPage::RowLabel(Row row) { return kRowLabels[row]; }

CItemLabel CLcdAiPage::Label(int ch, Row row) { return ItemLabel("通道%d", ch + 1, kRowLabels[row]); }

void CLcdAiPage::DescribeChannels(CPagePlan& plan, int channels, const ChannelMembers& m, const ControlTable& ids) {
    // The closure refers to m and ids, so it may run only while the caller's objects exist.
    plan.Loop(channels, [&m, &ids](CPagePlan& item, int i) {
        CRegBlock& w = item.SelectWindow(kSelectReg, kWindow, i);
        CRegField& signal = w.List(41, m.signal[i], "signal", Label(i, kSignal), ids[kSignal][i]);
        if (m.signals) signal.Entries(*m.signals);
        CRegField& unit = w.List(42, m.unit[i], "unit", Label(i, kUnit), ids[kUnit][i]);
        if (m.units) unit.Entries(*m.units);
        w.Byte(43, m.filter[i], "filter", Label(i, kFilter), ids[kFilter][i]);
        w.List(44, m.point[i], "point", Label(i, kPoint), ids[kPoint][i]).Entries(kFlowDecimalPointList);
        // A float fills two registers, so the addresses go up in twos from here; the last, at 53,
        // ends the window at 54.
        w.Float(45, m.low[i], "low", Label(i, kLow), ids[kLow][i]);
        w.Float(47, m.range[i], "range", Label(i, kRange), ids[kRange][i]);
        // Both arrays are needed: if either is null, all four bar registers are filled with zeros
        // and neither member is used.
        if (m.banglow && m.bangrange) {
            w.Float(49, m.banglow[i], "banglow", Label(i, kBangLow), ids[kBangLow][i]);
            w.Float(51, m.bangrange[i], "bangrange", Label(i, kBangRange), ids[kBangRange][i]);
        } else {
            for (int r = 49; r <= 52; ++r) w.Zero(r);
        }
        w.Float(53, m.cutoff[i], "cutoff", Label(i, kCutoff), ids[kCutoff][i]);
    });
}

DlgTemplate CLcdAiPage::ChannelGridTemplate(const CPageFields& f, const char* caption, int channels,
                                            const ControlTable& ids) {
    DlgTemplate t;
    t.caption = caption;
    std::vector<int> rows;
    // Channel 0 decides for the whole row: a 0 in its column drops the row for every channel.
    for (int r = 0; r < kRows; ++r)
        if (ids[r][0] != 0) rows.push_back(r);

    DlgGrid g;
    g.rows = static_cast<int>(rows.size());
    g.cols = channels;
    g.cellWidth = 60;
    g.rowLabelWidth = 56;
    // Needs at least one row with controls, since rows[0] is read without a check.
    for (int c = 0; c < channels; ++c) g.columnTitles.push_back(f.Item(ids[rows[0]][c]));  // "通道1" of "通道1单位"
    for (int r : rows) g.rowLabels.push_back(f.Name(ids[r][0]));  // "单位" of "通道1单位"
    // Grid rows are numbered without gaps, and rows maps them back: if only kUnit is absent, grid
    // row 1 is kFilter. The closure refers to locals, so the grid must be laid out before this
    // function returns.
    g.cell = [&](int r, int c) {
        const Row row = static_cast<Row>(rows[static_cast<size_t>(r)]);
        return f.Control(ids[row][c]);
    };
    DlgLayout l(t);
    l.Grid(g)
        .Skip(4)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(kWriteButton, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
