#include "pages/lcd/lcdflowsyspage.h"

#include "pages/common/pagefields.h"
#include "resources/flowsystemplate.h"

DlgTemplate CLcdFlowSysPage::Template(const CPageFields& f) {
    // The heat meter's start time stands on 1325 and 1326; the flow meter's 1325 is the fourth
    // channel's name.
    const bool startTime = f.Has(1326);
    FlowSysLayout l;
    l.channels = !startTime && f.Has(1325) ? 4 : 3;
    if (startTime) {
        l.startHourCtrl = 1325;
        l.startMinuteCtrl = 1326;
    }
    l.switches = {1307, 1320, 1321, 1322, 1323, 1324};
    return FlowSysTemplate(f, l);
}
