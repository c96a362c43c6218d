#include "pages/led/ledxj4almdlg.h"

#include "resources/lcdchannelgrid.h"

DlgTemplate CLedXJ4AlmDlg::Template(const CPageFields& f) {
    LcdGridSpec s;
    s.caption = "报警参数";
    s.heading = "通道%d";
    s.columns = kOutputs;
    s.perBand = 4;
    s.cellWidth = 46;
    s.labelWidth = 40;
    s.rows = GridRows(f);
    return LcdGridTemplate(s);
}
