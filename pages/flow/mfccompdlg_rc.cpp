/*
 * Places the device choices in the left column and the physical constants, some with a unit, in
 * the right, then adds the read and write buttons.
 */
#include "pages/flow/mfccompdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

DlgTemplate MfcCompDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "补偿参数";
    DlgLayout l(t);
    l.labelWidth = 48;
    l.controlWidth = 84;
    l.Row(f.Field(kDeviceId))
        .Row(f.Field(kMediumId))
        .Row(f.Field(kSqrttypeId))
        .Row(f.Field(kMeterkId))
        .Row(f.Field(kInstrangeId));
    // A value, its edit and its unit.
    auto line = [&f](int id, const char* unit) {
        // Positions stay 0, 0 because Line arranges the controls; only the sizes matter here.
        std::vector<DlgControl> c = {Label(f.Label(id)).At(0, 0, 48, 8), f.Control(id).At(0, 0, 60, 12)};
        // A null unit, as for A1 and A2, leaves just the label and the edit.
        if (unit) c.push_back(Label(unit).At(0, 0, 30, 8));
        return c;
    };
    l.NextColumn()
        .Line(line(kAtmpressId, "MPa"))
        .Line(line(kWorkdensId, "Kg/m3"))
        .Line(line(kStddensId, "Kg/m3"))
        .Line(line(kA1Id, nullptr))
        .Line(line(kA2Id, nullptr))
        .Fit();
    // Built after Fit, because t.cy is read here as the buttons' starting height.
    DlgLayout(t, 7, t.cy)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
