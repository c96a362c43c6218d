/*
 * Places loop button k at y 7 + 18 * k, so eight buttons end at y 147, with the heading beside
 * them.
 */
#include "pages/controller/looptemplate.h"

void AddLoopButtons(DlgTemplate& t, int loops) {
    for (int k = 0; k < loops; ++k)
        t.controls.push_back(PushButton(1650 + k, CString::Formatted("回路%d", k + 1)).At(7, 7 + 18 * k, 40, 14));
    t.controls.push_back(Label("回路1", 1658).At(57, 7, 60, 10));
}
