/*
 * Passes the loop-break alarm and controller fields to the shared first-menu layout.
 */
#include "pages/led/ledpidcfg1dlg.h"

#include "resources/ledmenurows.h"

DlgTemplate CLedPidCfg1Dlg::Template(const CPageFields& f) {
    return LedRegulatorFirstMenu(f, {kLoopBreakAlarmId, kPId, kIId, kDId, kT0Id, kT1Id, kAutoId, kSFId});
}
