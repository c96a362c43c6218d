/*
 * Passes the loop-break alarm and controller fields to the shared first-menu layout.
 */
#include "pages/led/ledpid1cfg1dlg.h"

#include "resources/ledmenurows.h"

DlgTemplate CLedPid1Cfg1Dlg::Template(const CPageFields& f) {
    return LedRegulatorFirstMenu(f, {kLoopBreakAlarmId, kP1Id, kI1Id, kD1Id, kT1Id, kT2Id, kSFId, kAutoId});
}
