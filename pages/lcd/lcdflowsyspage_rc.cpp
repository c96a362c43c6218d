/*
 * Chooses the flow system layout from the controls the description holds.
 */
#include "pages/lcd/lcdflowsyspage.h"

#include "pages/common/pagefields.h"
#include "resources/flowsystemplate.h"

DlgTemplate CLcdFlowSysPage::Template(const CPageFields& f) {
    // The start hour and the fourth channel name share one control id, so only the minute control
    // tells the variants apart.
    const bool startTime = f.Has(kFlowStartMinute);
    FlowSysLayout l;
    l.channels = !startTime && f.Has(kFourthChanName) ? 4 : 3;
    if (startTime) {
        l.startHourCtrl = kFlowStartHour;
        l.startMinuteCtrl = kFlowStartMinute;
    }
    l.switches = {kAutoPage, kPoPage, kCopy, kCopyInt, kFlowUnit, kHeatUnit};
    return FlowSysTemplate(f, l);
}
