/*
 * Fills in the shared system-page template with the flow meters' own control ids.
 */
#include "pages/flow/flowsyspage.h"

#include "pages/common/pagefields.h"
#include "resources/flowsystemplate.h"

DlgTemplate CFlowSysPage::Template(const CPageFields& f) {
    // The fourth name's control is described only if the page supplied a member for it.
    return FlowSysTemplate(f, {.channels = f.Has(kChanName4) ? 4 : 3,
                               .startHourCtrl = kStartHour,
                               .startMinuteCtrl = kStartMinute,
                               .switches = {kAutoPage, kPoPage, kCopy}});
}
