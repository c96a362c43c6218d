// A type as a fixture takes it: named (TypeId::ZD00) or by its list position, as the settings
// file and the simulator's --model give it.
#pragma once

#include <ostream>

#include "core/types/typeid.h"

struct TypeArg {
    int index;
    constexpr TypeArg(int i) : index(i) {}  // NOLINT: implicit, as positions come from loops
    constexpr TypeArg(TypeId id) : index(IndexOf(id)) {}  // NOLINT
    constexpr operator int() const { return index; }  // NOLINT
};

// Test parameters of a type print as its list position.
inline void PrintTo(TypeId id, std::ostream* os) { *os << IndexOf(id); }
