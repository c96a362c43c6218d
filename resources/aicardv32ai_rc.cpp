#include "resources/pagetemplates.h"

DlgTemplate AiCardV32AiTemplate() {
    DlgTemplate t;
    t.id = 387;
    t.caption = "板卡通道";
    return t;
}
