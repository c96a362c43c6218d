/*
 * Splits the fifty segments into runs of 17, 17 and 16.
 */
#include "pages/led/ledppid1svdlg.h"

#include "resources/ledmenurows.h"

DlgTemplate CLedPPid1SvDlg::Template(const CPageFields& f) {
    return LedProgramTemplate(f, {{1, 17}, {18, 34}, {35, 50}});
}
