// Checks of a page's dialog template. A template takes each field's label, kind
// and entries from the page's description but names and places the controls
// itself, so what it can get wrong is checked here: controls found by id, the
// read and write buttons, a control for every bound field, and a layout in
// which every control lies inside the page and no two share an id or a place.
#pragma once

#include <gtest/gtest.h>

#include "platform/afx.h"
#include "platform/dlgtemplate.h"

class CPagePlan;
class CRegPage;

namespace pagetest {

// The template's control with this id (the first one), nullptr when there is none.
const DlgControl* FindControl(const DlgTemplate& t, int id);
// Some label of the template shows exactly this text.
bool HasLabel(const DlgTemplate& t, const char* text);

// "读取" on 1087 and "写入" on writeId.
void ExpectReadWriteButtons(const DlgTemplate& t, int writeId = 1022);

// Fields of a read plan that name a control, and how many of all fields that is.
struct BoundCount {
    int fields = 0;
    int bound = 0;
};
// Every field of the page's read plan that names a control finds it in the template, a list
// for a list field, an edit otherwise.
BoundCount ExpectBoundControls(CRegPage& page, const DlgTemplate& t);
// The same for the fields of a plan (a page whose controls show another description).
BoundCount ExpectBoundControls(const CPagePlan& plan, const DlgTemplate& t);

struct LayoutRules {
    bool checkBottom = true;   // controls end above the page's bottom edge
    bool groupsHold = false;   // group boxes frame other controls: not an overlap
    int listHeight = 12;       // height a drop-down list takes closed; 0: its whole height
};
// Every control ends inside the page, no id other than IDC_STATIC is used twice, and no two
// controls overlap.
void ExpectControlsApart(const DlgTemplate& t, const LayoutRules& rules = {});

}  // namespace pagetest
