/*
 * Lays out the second menu in three columns: first the link, display, alarm and control rows, then
 * two columns that each hold an input group with an output group beneath. Two helpers draw the
 * groups from control ids alone, so both columns share one order of rows.
 */
#include "pages/led/ledmancfg2dlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"
#include "resources/ledmenurows.h"

namespace {

// The rows name an output's fields without the output: the group's caption, the label of its
// type list, names it.
void OutputGroup(DlgLayout& l, const CPageFields& f, int type, int b, int k, int low, int high) {
    l.BeginGroup(f.Label(type))
        .Row(f.Named(type))
        .Row(f.Named(b))
        .Row(f.Named(k))
        .Row(f.Named(low))
        .Row(f.Named(high))
        .EndGroup();
}

// The rows name an input's fields without the input: the group's caption names it.
void InputGroup(DlgLayout& l, const CPageFields& f, const CLedManCfg2Dlg::InputIds& g) {
    // The cold junction and bar limits have no input name in their labels, so those rows use Field
    // rather than this helper.
    auto row = [&](int id) { l.Row(f.Named(id)); };
    l.BeginGroup(g.name);
    for (int id : {g.signal, g.point, g.unit, g.alg, g.filter, g.pb, g.pk}) row(id);
    // An id of 0 marks an absent field; testing cb alone also covers ck.
    if (g.cb) l.Row(f.Field(g.cb)).Row(f.Field(g.ck));
    row(g.galow);
    row(g.gahigh);
    l.Row(f.Field(g.gzlow)).Row(f.Field(g.gzhigh));
    row(g.low);
    row(g.range);
    if (g.cutoff) l.Line(LedPercentLine(f, g.cutoff, l.labelWidth, 66));
    l.EndGroup();
}

}  // namespace

DlgTemplate CLedManCfg2Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 14;
    l.labelWidth = 70;
    l.controlWidth = 66;
    // Keeps the first column's 70 for its percentage lines; the groups run at 60 and read
    // l.labelWidth themselves.
    const int w = l.labelWidth;
    l.Skip(4);
    LedLinkRows(l, f);
    for (int id : {kDispId, kAlmtype1Id, kAlmtype2Id, kAlmtype3Id, kAlmtype4Id}) l.Row(f.Field(id));
    l.Skip(6)
        .Row(f.Field(kCtrltypeId))
        .Line(LedPercentLine(f, kCtrllowId, w, 66))
        .Line(LedPercentLine(f, kCtrlhighId, w, 66))
        .Row(f.Field(kMtoatypeId))
        .Line(LedPercentLine(f, kMtoaholdId, w, 66))
        .Row(f.Field(kMtoatimeId))
        .Line(LedPercentLine(f, kCtrlhId, w, 66))
        .Row(f.Field(kPotypeId))
        .Row(f.Field(kVtypeId));
    l.NextColumn(14);
    l.labelWidth = 60;
    InputGroup(l, f, kInputs[0]);
    OutputGroup(l, f, kOuttypeId, kOut1bId, kOut1kId, kOutlowId, kOutrangeId);
    l.NextColumn(8);
    InputGroup(l, f, kInputs[1]);
    OutputGroup(l, f, kOuttype2Id, kOut2bId, kOut2kId, kOutlow2Id, kOutrange2Id);
    l.Fit();
    LedReadWriteButtons(t);
    return t;
}
