/*
 * Hands the ids of the fields beside the alarms to the shared first-menu layout.
 */
#include "pages/led/ledppid1cfg1dlg.h"

#include "resources/ledmenurows.h"

DlgTemplate CLedPPid1Cfg1Dlg::Template(const CPageFields& f) {
    return LedRegulatorFirstMenu(f, {kLoopBreakAlarmId, kP1Id, kI1Id, kD1Id, kSFId, kT1Id, kAutoId, kPidautodvId});
}
