#include "pages/led/ledpidcfg1dlg.h"

#include "resources/ledmenurows.h"

DlgTemplate CLedPidCfg1Dlg::Template(const CPageFields& f) {
    return LedRegulatorFirstMenu(f, {1103, 1104, 1105, 1106, 1107, 1134, 1108, 1309});
}
