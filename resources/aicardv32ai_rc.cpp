#include "resources/pagetemplates.h"

DlgTemplate AiCardV32AiTemplate() {
    DlgTemplate t;
    t.id = 387;
    t.caption = "板卡通道";
    t.cx = 320;
    t.cy = 200;
    return t;
}
