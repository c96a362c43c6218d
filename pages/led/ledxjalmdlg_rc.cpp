#include "pages/led/ledxjalmdlg.h"

#include "platform/dlgtemplate.h"

DlgTemplate CLedXjAlmDlg::Template(const CPageFields& f) {
    DlgTemplate t = GridTemplate(f, "报警通道", 8);
    // The note above the grids: these values serve two of the system page's alarm modes.
    for (DlgControl& c : t.controls) c.y += 14;
    t.controls.insert(t.controls.begin(),
                      Label("注：以下参数适用于报警类型为：分别报警或统一报警同一设定报警值").At(7, 7, 300, 8));
    t.cy += 14;
    return t;
}
