#include "resources/pagetemplates.h"

DlgTemplate AiCardAiTemplate() {
    DlgTemplate t;
    t.id = 298;
    t.caption = "板卡通道";
    return t;
}
