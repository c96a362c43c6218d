/*
 * Lays out the second menu in three columns: the device and printing rows, then one group per
 * loop. LoopGroup draws both groups from the entries of kLoops, so they have the same rows in the
 * same order. It reads the label width from the layout, which must therefore be set before it is
 * called.
 */
#include "pages/led/ledx2cfg2dlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"
#include "resources/ledmenurows.h"

namespace {

// The rows name a loop's fields without the loop: the group's caption names it.
void LoopGroup(DlgLayout& l, const CPageFields& f, const CLedx2Cfg2Dlg::LoopIds& g) {
    const int w = l.labelWidth;
    auto row = [&](int id) { l.Row(f.Named(id)); };
    // Source and type lists stand side by side behind one label, each 38 wide to share the room of
    // a single 80-wide control.
    auto alarm = [&](int src, int type) {
        l.Line({Label(f.Name(src)).At(0, 0, w, 8), f.Control(src).At(0, 0, 38, 100),
                f.Control(type).At(0, 0, 38, 100)});
    };
    l.BeginGroup(g.name);
    for (int id : {g.signal, g.point, g.unit}) row(id);
    alarm(g.src1, g.type1);
    alarm(g.src2, g.type2);
    for (int id : {g.alg, g.filter, g.almfun, g.brkdis, g.pb, g.pk, g.cb, g.ck, g.outb, g.outk, g.outlow, g.outrange,
                   g.galow, g.gahigh})
        row(id);
    // These two keep their full labels, which name the display's bar and not the loop.
    l.Row(f.Field(g.gzlow)).Row(f.Field(g.gzhigh));
    row(g.low);
    row(g.range);
    l.Line(LedPercentLine(f.Name(g.cutoff), w, 80, g.cutoff)).EndGroup();
}

}  // namespace

DlgTemplate CLedx2Cfg2Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 13;
    l.labelWidth = 40;
    l.controlWidth = 44;
    LedLinkRows(l, f);
    l.labelWidth = 54;
    l.controlWidth = 80;
    l.NextColumn(10);
    LoopGroup(l, f, kLoops[0]);
    l.NextColumn(8);
    LoopGroup(l, f, kLoops[1]);
    l.Fit();
    LedReadWriteButtons(t);
    return t;
}
