#include "pages/led/ledxj4aodlg.h"

#include "resources/lcdchannelgrid.h"

DlgTemplate CLedXJ4AoDlg::Template(const CPageFields& f) {
    LcdGridSpec s;
    s.caption = "输出参数";
    s.heading = "通道%d";
    s.columns = kOutputs;
    s.perBand = 4;
    s.cellWidth = 46;
    s.labelWidth = 52;
    s.rows = GridRows(f);
    return LcdGridTemplate(s);
}
