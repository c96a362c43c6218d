// Dropped lists of drop-down lists and combos (platform/fltk/droplist.h) in the window tests:
// opened and driven by X events one at a time as the operator does, and the rules of their
// place and size checked against the screen's work area.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/fltk/droplist.h"
#include "platform/fltk/fltkbackend.h"
#include "platform/wndstate.h"

class CWnd;
class CPropertySheet;

// A control's widget on the screen (a combo's edit and button together).
fltkui::ScreenRect ControlOnScreen(const WndState& ctl);
// The operator clicks the control (a combo's button); the list it opened, null for none.
fltkui::DropListWindow* ClickToDrop(const WndState& ctl);
// A key (an X keysym, X state mask) or the characters of `utf8` sent to the open list.
void KeyToList(unsigned long keysym, unsigned state = 0);
void TypeToList(const std::string& utf8);
// A click at (x, y) of the open list; the wheel turned `notches` (down > 0) over its middle.
void ClickInList(int x, int y);
void WheelInList(int notches);

// The open list lies where it must for its control: below it, or above it when the rows it
// wants (its drop height, or its entries' height when less) have no room below and more above;
// as high as those rows or the room, whichever is less; inside the work area of the control's
// screen; with a scroll bar exactly when its entries do not fit.
::testing::AssertionResult DropsInPlace(const WndState& ctl, const fltkui::DropListWindow& list);

// Every shown, enabled drop-down list and combo of a window with entries: clicked open, in
// place, closed with Escape, nothing changed. The number of lists opened.
int ExpectEveryListDropsInPlace(CWnd& wnd);
// The same on every page of a sheet, each shown by a click on its tab.
int ExpectEverySheetListDropsInPlace(CPropertySheet& sheet);

// The whole screen as the X server holds it (windows of every program).
bool CaptureScreen(fltkui::Screenshot& shot);
