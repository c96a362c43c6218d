/*
 * Lays out the compensation page with device, medium and unit choices and three physical
 * quantities on the left, and one meter factor per segment on the right. The read and write
 * buttons follow in a layout of their own.
 */
#include "pages/flow/mfs3compdlg.h"
#include "platform/dlglayout.h"
#include "resources/pagetemplates.h"

DlgTemplate Mfs3CompDlgTemplate() {
    using P = CMfs3CompDlg;
    DlgTemplate t;
    t.id = P::IDD;
    t.caption = "补偿参数";
    DlgLayout l(t);
    l.labelWidth = 48;
    l.controlWidth = 84;
    l.Row("测量装置", DropList(1367, P::MeterTypeList().Items()))
        .Row("测量介质", DropList(1375, P::MediumList().Items()))
        .Row("系数段数", DropList(1370, P::SegmentList().Items()))
        .Row("瞬时单位", DropList(1386, P::FlowUnitList().Items()))
        .Row("瞬热单位", DropList(1387, P::HeatUnitList().Items()))
        .Row("开方类型", DropList(1372, {"本机开方", "差变开方"}))
        .Line({Label("大气压力").At(0, 0, 48, 8), EditBox(1373).At(0, 0, 60, 12), Label("MPa").At(0, 0, 22, 8)})
        .Line({Label("工况密度").At(0, 0, 48, 8), EditBox(1377).At(0, 0, 60, 12), Label("Kg/m3").At(0, 0, 22, 8)})
        .Line({Label("标况密度").At(0, 0, 48, 8), EditBox(1376).At(0, 0, 60, 12), Label("Kg/m3").At(0, 0, 22, 8)});
    l.NextColumn().BeginGroup("仪表系数");
    // The narrower widths apply to the rows added from here on, so they are set after the left
    // column is complete and before the loop.
    l.labelWidth = 30;
    l.controlWidth = 70;
    // Labels count from 1 while kMeterKCtrl counts from 0: s = 0 gives "第1段".
    for (int s = 0; s < P::kSegments; ++s) l.Row(CString::Formatted("第%d段", s + 1), EditBox(P::kMeterKCtrl[s]));
    l.EndGroup().Fit();
    DlgLayout(t, 7, t.cy)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
