// Which instrument type: its position in the main window's type list. The row of a type
// (core/types/typerow.h) tells what it is and can do.
#pragma once

// The types, valued by their position in the type list: the settings file stores that
// position (unittype=), so the values never change and a new type is appended.
enum class TypeId : int {
    None = -1,  // no type chosen
    KM00, KM40, RB00, RC00, RD00, RD01,
    RF00_60,   // RF00 sixty segments
    RF01,
    RF00_50,   // RF00 fifty segments
    RH00, LG00, LG10, LG20,
    LJ00, LJ40, LJ02, GL02, LJ03,
    NS00, NU00, NW00, NW60, NW70, GA00, GC00, GE00, GF00, GH00, GK00, GK20, GK30,
    XB00, XD00, XP00, XR00F, XF00, XD00C, XP00C, XF00C, NZ10,
    ZC00Acq,   // ZC00 acquisition board
    ZC00Tx,    // ZC00 transmitter board
    ZD00,
    EtherPid,  // Ethernet PID board
    VB10, VB60, VB30, VE10, VE60, VE30, VH10, VH60, VH30,
    BQ10, BQ30, BQ60,
    GA00T,
    GA00TAcq,  // GA00T acquisition board
    XT00,
    Count,  // not a type: the number of types, where a new type goes before it
};

inline constexpr int kTypeCount = static_cast<int>(TypeId::Count);

constexpr int IndexOf(TypeId id) { return static_cast<int>(id); }
constexpr bool IsTypeIndex(int index) { return index >= 0 && index < kTypeCount; }
