#include "pages/controller/bq60compdlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate BQ60CompDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "补偿参数";
    DlgLayout l(t);
    l.controlWidth = 90;
    for (int id : {1367, 1375, 1372, 1376, 1377, 1373, 1386, 1378, 1387, 1379}) l.Row(f.Field(id));
    l.NextColumn(14).BeginGroup("仪表系数").Row(f.Field(1370));
    for (int k = 0; k < kSegments; ++k) l.Row(f.Field(kFirstCoefEdit + k));
    l.EndGroup().Fit();
    LedReadWriteButtons(t);
    return t;
}
