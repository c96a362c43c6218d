/*
 * Puts the choices and the values with units in the left column and the eight coefficients as a
 * group in the right one. A second layout then adds the read and write buttons below both.
 */
#include "pages/flow/mfs3compdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

DlgTemplate CMfs3CompDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "补偿参数";
    DlgLayout l(t);
    l.labelWidth = 48;
    l.controlWidth = 84;
    // A value, its edit and its unit.
    auto line = [&f](int id, const char* unit) {
        return std::vector<DlgControl>{Label(f.Label(id)).At(0, 0, 48, 8), f.Control(id).At(0, 0, 60, 12),
                                       Label(unit).At(0, 0, 22, 8)};
    };
    l.Row(f.Field(kMetertypeId))
        .Row(f.Field(kMediumId))
        .Row(f.Field(kSegmentsId))
        .Row(f.Field(kFlowunitId))
        .Row(f.Field(kHeatunitId))
        .Row(f.Field(kSqrttypeId))
        .Line(line(kAtmpressureId, "MPa"))
        .Line(line(kWorkdensityId, "Kg/m3"))
        .Line(line(kStddensityId, "Kg/m3"));
    // The segments under the group's caption, the item their fields are named under ("仪表系数").
    l.NextColumn().BeginGroup(f.OuterItem(kMeterKCtrl[0]));
    // Set only after the first column is laid out, so that the narrower labels and controls apply
    // to the coefficient rows alone.
    l.labelWidth = 30;
    l.controlWidth = 70;
    for (int s = 0; s < kSegments; ++s) l.Row(f.InnerItem(kMeterKCtrl[s]), f.Control(kMeterKCtrl[s]));
    l.EndGroup().Fit();
    // Starts from the height in t.cy once the first layout has been fitted, which is why that Fit
    // comes before; the second Fit takes in the button row.
    DlgLayout(t, 7, t.cy)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
