/*
 * Splits the sixty segments into four runs of 15.
 */
#include "pages/led/ledppidsvdlg.h"

#include "resources/ledmenurows.h"

DlgTemplate CLedPPidSvDlg::Template(const CPageFields& f) {
    return LedProgramTemplate(f, {{1, 15}, {16, 30}, {31, 45}, {46, 60}});
}
