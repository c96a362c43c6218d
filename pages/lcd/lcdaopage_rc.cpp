/*
 * Lays out the output grid with one column per output, all in a single band because perBand equals
 * the column count.
 */
#include "pages/lcd/lcdaopage.h"

#include "pages/common/pagefields.h"
#include "resources/lcdchannelgrid.h"

DlgTemplate LcdAoPageTemplate(const CPageFields& f, int outputs) {
    LcdGridSpec s;
    s.caption = "输出参数";
    s.columns = outputs;
    s.perBand = outputs;
    s.cellWidth = 64;
    s.labelWidth = 60;
    s.rows = LcdOutputRows(f);
    return LcdGridTemplate(f, s);
}
