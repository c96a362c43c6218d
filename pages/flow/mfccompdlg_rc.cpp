#include "pages/flow/mfccompdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

DlgTemplate MfcCompDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "补偿参数";
    DlgLayout l(t);
    l.labelWidth = 48;
    l.controlWidth = 84;
    l.Row(f.Field(1367)).Row(f.Field(1375)).Row(f.Field(1372)).Row(f.Field(1374)).Row(f.Field(1380));
    // A value, its edit and its unit.
    auto line = [&f](int id, const char* unit) {
        std::vector<DlgControl> c = {Label(f.Label(id)).At(0, 0, 48, 8), f.Control(id).At(0, 0, 60, 12)};
        if (unit) c.push_back(Label(unit).At(0, 0, 30, 8));
        return c;
    };
    l.NextColumn()
        .Line(line(1373, "MPa"))
        .Line(line(1377, "Kg/m3"))
        .Line(line(1376, "Kg/m3"))
        .Line(line(1378, nullptr))
        .Line(line(1379, nullptr))
        .Fit();
    DlgLayout(t, 7, t.cy)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
