#include "pages/led/ledpid1cfg1dlg.h"

#include "resources/ledmenurows.h"

DlgTemplate CLedPid1Cfg1Dlg::Template(const CPageFields& f) {
    return LedRegulatorFirstMenu(f, {1103, 1104, 1105, 1106, 1134, 1135, 1309, 1108});
}
