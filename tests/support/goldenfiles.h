// The golden configuration file each type's family loads, written by hand from the file keys,
// and the version its sheet opens with; shared by the tests that walk every family.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tests/support/sourcepath.h"
#include "tests/support/typearg.h"

namespace filetest {

// Ties a configuration file to the version text that goes with it. Both members point at string
// literals in the table below, so a Golden owns nothing and a copy of one stays valid for the
// whole run.
struct Golden {
    // Kept relative, with no leading slash, so that TestsDir() / file gives the full path; with
    // std::filesystem an absolute path on the right would replace the folder instead of extending
    // it.
    const char* file;  // under tests/
    // Not the same for all types: the recorder rows range from "V1.00" to "V4.13", while the led
    // rows have "V5.00". Compare it as text, since == on two of these pointers compares addresses.
    const char* version;
};

// By type; types that share a family's file load the same one.
inline const std::map<TypeArg, Golden>& GoldenFiles() {
    // Built on the first call, so tests registered during static initialization can use it
    // whatever the order of their source files. As the function is inline, the whole program
    // shares one map. A map holds one entry per key, so a type listed twice would lose a row
    // without any error. Types may share a file: LJ00, LJ02 and GL02 all load patrol/lj00.kvf.
    static const std::map<TypeArg, Golden> files = {
        {TypeId::RB00, {"cfgfile/golden/led/rb00.kvf", "V5.00"}},
        {TypeId::RC00, {"cfgfile/golden/led/rc00.kvf", "V5.00"}},
        {TypeId::RD00, {"cfgfile/golden/regulator/rd00.kvf", "V5.00"}},
        {TypeId::RD01, {"cfgfile/golden/regulator/rd01.kvf", "V5.00"}},
        {TypeId::RF00_60, {"cfgfile/golden/progreg/rf00.kvf", "V5.00"}},
        {TypeId::RF01, {"cfgfile/golden/progreg/rf01.kvf", "V5.00"}},
        {TypeId::RF00_50, {"cfgfile/golden/progreg/dorvik.kvf", "V5.00"}},
        {TypeId::RH00, {"cfgfile/golden/led/rh00.kvf", "V5.00"}},
        {TypeId::LG00, {"cfgfile/golden/led/lg00.kvf", "V5.00"}},
        {TypeId::LG10, {"cfgfile/golden/led/lg10.kvf", "V5.00"}},
        {TypeId::LG20, {"cfgfile/golden/led/lg20.kvf", "V5.00"}},
        {TypeId::LJ00, {"cfgfile/golden/patrol/lj00.kvf", "V5.00"}},
        {TypeId::LJ40, {"cfgfile/golden/patrol/lj40.kvf", "V5.00"}},
        {TypeId::LJ02, {"cfgfile/golden/patrol/lj00.kvf", "V5.00"}},
        {TypeId::GL02, {"cfgfile/golden/patrol/lj00.kvf", "V5.00"}},
        {TypeId::NS00, {"cfgfile/golden/lcd/ns00.kvf", "V5.00"}},
        {TypeId::NW00, {"cfgfile/golden/flow/nw00.kvf", "V5.00"}},
        {TypeId::NW60, {"cfgfile/golden/flow/nw00.kvf", "V5.00"}},
        {TypeId::GA00, {"cfgfile/golden/lcd/ga00.kvf", "V5.00"}},
        {TypeId::GC00, {"cfgfile/golden/lcd/gc00.kvf", "V5.00"}},
        {TypeId::GE00, {"cfgfile/golden/lcd/ge00.kvf", "V5.00"}},
        {TypeId::GF00, {"cfgfile/golden/lcd/gf00.kvf", "V5.00"}},
        {TypeId::GH00, {"cfgfile/golden/lcd/gh00.kvf", "V5.00"}},
        {TypeId::GK00, {"cfgfile/golden/flow/gk00.kvf", "V5.00"}},
        {TypeId::GK20, {"cfgfile/golden/lcd/gk20.kvf", "V5.00"}},
        {TypeId::GK30, {"cfgfile/golden/flow/gk30.kvf", "V5.00"}},
        {TypeId::XD00, {"cfgfile/golden/recorder/xd00_v217.kvf", "V2.17"}},
        {TypeId::XP00, {"cfgfile/golden/recorder/xp00.kvf", "V4.13"}},
        {TypeId::XF00, {"cfgfile/golden/recorder/xf00.kvf", "V3.10"}},
        {TypeId::XD00C, {"cfgfile/golden/recorder/xd00c_v200.kvf", "V2.00"}},
        {TypeId::NZ10, {"cfgfile/golden/recorder/nz10.kvf", "V1.05"}},
        {TypeId::ZD00, {"cfgfile/golden/zd00/zd00.kvf", "V5.00"}},
        {TypeId::VB10, {"cfgfile/golden/recorder/vb10.kvf", "V1.00"}},
        {TypeId::VB60, {"cfgfile/golden/recorder/vb60.kvf", "V1.00"}},
        {TypeId::VB30, {"cfgfile/golden/recorder/vb30.kvf", "V1.00"}},
        {TypeId::VE10, {"cfgfile/golden/recorder/ve10.kvf", "V1.00"}},
        {TypeId::VE60, {"cfgfile/golden/recorder/ve60.kvf", "V1.00"}},
        {TypeId::VE30, {"cfgfile/golden/recorder/ve30.kvf", "V1.00"}},
        {TypeId::VH10, {"cfgfile/golden/recorder/vh10.kvf", "V1.00"}},
        {TypeId::VH60, {"cfgfile/golden/recorder/vh60.kvf", "V1.00"}},
        {TypeId::VH30, {"cfgfile/golden/recorder/vh30.kvf", "V1.00"}},
        {TypeId::GA00T, {"cfgfile/golden/recorder/ga00t.kvf", "V1.00"}},
        {TypeId::XT00, {"cfgfile/golden/xt00/xt00.kvf", "V1.00"}},
    };
    // The reference stays valid until the program ends. Walking the map follows the ordering of
    // TypeArg, not the order of the rows above, and a const map has no operator[], so look a type
    // up with find or at.
    return files;
}

// The tests/ folder of the source tree, where the golden files' paths start.
inline std::filesystem::path TestsDir() { return SourcePath(__FILE__).parent_path().parent_path(); }

}  // namespace filetest
