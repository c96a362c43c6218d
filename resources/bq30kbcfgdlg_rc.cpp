/*
 * Builds template 407, handing BqTrimGrids sixteen inputs and sixteen outputs.
 */
#include "resources/bqrows.h"
#include "resources/pagetemplates.h"

DlgTemplate BQ30KbCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 407;
    t.caption = "校对参数";
    BqTrimGrids(t, 16, 16);
    return t;
}
