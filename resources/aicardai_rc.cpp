#include "resources/pagetemplates.h"

DlgTemplate AiCardAiTemplate() {
    DlgTemplate t;
    t.id = 298;
    t.caption = "板卡通道";
    t.cx = 320;
    t.cy = 200;
    return t;
}
