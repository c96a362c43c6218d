#include "pages/led/ledx1init.h"

#include "pages/common/pagefields.h"
#include "pages/led/ledinitfields.h"

DlgTemplate CLedx1Init::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    // The lists of communication, printing, alarm relays, break display.
    l.functions = FunctionLists(f, {1098, 1102, 1099, 1101});
    LedOneChannelRanges(l, f);
    return OrderInitTemplate(l);
}
