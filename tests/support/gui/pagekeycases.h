// The page keys of a property sheet, for the window tests of both sheets: each key from a page
// to the one it shows, counted from the start or (negative) from the end of the sheet's pages.
#pragma once

#include <ostream>
#include <vector>

struct PageKeyCase {
    const char* name;
    unsigned long keysym;
    unsigned state;  // X state mask
    int from, to;    // -1: the last page
    int From(int pages) const { return from < 0 ? pages + from : from; }
    int To(int pages) const { return to < 0 ? pages + to : to; }
};

inline void PrintTo(const PageKeyCase& c, std::ostream* os) { *os << c.name; }

// Ctrl+Tab, Ctrl+PageDown, Ctrl+Shift+Tab and Ctrl+PageUp, and round both ends.
std::vector<PageKeyCase> PageKeyCases();
