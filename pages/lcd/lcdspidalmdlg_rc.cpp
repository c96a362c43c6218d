/*
 * Lays the two contacts out side by side in one band of the shared alarm grid.
 */
#include "pages/lcd/lcdspidalmdlg.h"

#include "resources/lcdchannelgrid.h"

DlgTemplate CLcdsPidAlmDlg::Template(const CPageFields& f) {
    return LcdAlarmGridTemplate(f, {.columns = 2, .perBand = 2, .cellWidth = 70});
}
