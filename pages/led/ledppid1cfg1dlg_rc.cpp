#include "pages/led/ledppid1cfg1dlg.h"

#include "resources/ledmenurows.h"

DlgTemplate CLedPPid1Cfg1Dlg::Template(const CPageFields& f) {
    return LedRegulatorFirstMenu(f, {1103, 1104, 1105, 1106, 1309, 1134, 1108, 1721});
}
