/*
 * Builds template 414, handing BqTrimGrids three inputs and four outputs.
 */
#include "resources/bqrows.h"
#include "resources/pagetemplates.h"

DlgTemplate BQ60KbCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 414;
    t.caption = "校对参数";
    BqTrimGrids(t, 3, 4);
    return t;
}
