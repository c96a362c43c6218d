/*
 * Builds a system page from the page's own field descriptions: f supplies the labels and controls,
 * and layout says which optional parts a model has. No template id is set here.
 */
#include "resources/flowsystemplate.h"

#include "pages/common/pagefields.h"
#include "pages/flow/screenlines.h"
#include "pages/lcd/lcdflowsyspage.h"
#include "pages/lcd/lcdsyspage.h"
#include "platform/dlglayout.h"

DlgTemplate FlowSysTemplate(const CPageFields& f, const FlowSysLayout& layout) {
    using P = CLcdSysPage;
    DlgTemplate t;
    t.caption = "系统参数";
    DlgLayout l(t);
    l.labelWidth = 52;
    l.controlWidth = 70;
    l.rowHeight = 17;
    for (int ctrl : {P::kColdB, P::kColdK, P::kBaud, P::kRecInt, P::kAddr, P::kPrinter, P::kPrintInt, P::kAlmPrint})
        l.Row(f.Field(ctrl));
    // A zero hour id leaves the whole line out, and the minute id is then not read. When the hour
    // id is set, the minute id must be set too.
    if (layout.startHourCtrl) {
        l.Line({Label(f.Label(layout.startHourCtrl)).At(0, 2, 52, 8), f.Control(layout.startHourCtrl).At(0, 0, 30, 100),
                Label("时").At(0, 2, 8, 8), f.Control(layout.startMinuteCtrl).At(0, 0, 30, 100),
                Label("分").At(0, 2, 8, 8)},
               2);
    }
    // The fourth id comes from another page class than the first three. The table ends there, so
    // layout.channels must not exceed 4.
    static const int kNameCtrl[4] = {P::kChanName1, P::kChanName2, P::kChanName3, CLcdFlowSysPage::kFourthChanName};
    for (int n = 0; n < layout.channels; ++n) l.Row(f.Field(kNameCtrl[n]));

    l.NextColumn(14);
    DlgGrid g;
    g.rows = 2;
    g.cols = 4;
    g.cellWidth = 44;
    g.rowLabelWidth = 20;
    // The lines over the columns, the screens before the rows: what the lines' labels name.
    for (int c = 0; c < g.cols; ++c) g.columnTitles.push_back(f.Name(kScreenLineCtrls[0][c]));
    for (int r = 0; r < g.rows; ++r) g.rowLabels.push_back(f.Item(kScreenLineCtrls[r][0]));
    g.cell = [&f](int s, int line) { return f.Control(kScreenLineCtrls[s][line]); };
    l.BeginGroup("流量显示屏内容").Grid(g).EndGroup().Skip(4);
    for (int ctrl : layout.switches) l.Row(f.Field(ctrl));
    l.Fit();
    // Read after Fit, since the buttons go below the taller content and are centred on the final
    // width.
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 20, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
