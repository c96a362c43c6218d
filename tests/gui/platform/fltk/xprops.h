// What a window tells the window manager, read back from the X server (apart from the tests'
// sources: X's macros clash with GoogleTest's names).
#pragma once

#include <vector>

class Fl_Window;

// The 32-bit items of a property of the window (empty when it has none).
std::vector<long> WindowProperty(Fl_Window* win, const char* name);
// The atom of a name.
long AtomOf(const char* name);
// The window's size hints give one size as both its least and its largest.
bool FixedSize(Fl_Window* win);
