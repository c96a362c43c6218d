#include "pages/led/ledx1init.h"

#include "pages/common/pagefields.h"
#include "pages/led/ledinitfields.h"

DlgTemplate CLedx1Init::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    // The lists of communication, printing, alarm relays, break display.
    l.functions = FunctionLists(f, {kCommList, kPrintList, kAlarmRelaysList, kBreakDisplayList});
    LedOneChannelRanges(l, f);
    return OrderInitTemplate(l);
}
