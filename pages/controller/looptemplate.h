// The start of a loop page's dialog: `loops` loop buttons ("回路1" .. on
// 1650 ..) down its left edge and the caption of the loop shown (static 1658)
// at their right, where the page's own controls start (x 57).
#pragma once

#include "platform/dlgtemplate.h"

void AddLoopButtons(DlgTemplate& t, int loops);
