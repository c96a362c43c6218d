// The golden configuration file each type's family loads, written by hand from the file keys,
// and the version its sheet opens with; shared by the tests that walk every family.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tests/support/sourcepath.h"

namespace filetest {

struct Golden {
    const char* file;  // under tests/
    const char* version;
};

// By model index; types that share a family's file load the same one.
inline const std::map<int, Golden>& GoldenFiles() {
    static const std::map<int, Golden> files = {
        {2, {"cfgfile/golden/led/rb00.kvf", "V5.00"}},         {3, {"cfgfile/golden/led/rc00.kvf", "V5.00"}},
        {4, {"cfgfile/golden/regulator/rd00.kvf", "V5.00"}}, {5, {"cfgfile/golden/regulator/rd01.kvf", "V5.00"}},
        {6, {"cfgfile/golden/progreg/rf00.kvf", "V5.00"}},  {7, {"cfgfile/golden/progreg/rf01.kvf", "V5.00"}},
        {8, {"cfgfile/golden/progreg/dorvik.kvf", "V5.00"}}, {9, {"cfgfile/golden/led/rh00.kvf", "V5.00"}},
        {10, {"cfgfile/golden/led/lg00.kvf", "V5.00"}},         {11, {"cfgfile/golden/led/lg10.kvf", "V5.00"}},
        {12, {"cfgfile/golden/led/lg20.kvf", "V5.00"}},         {13, {"cfgfile/golden/patrol/lj00.kvf", "V5.00"}},
        {14, {"cfgfile/golden/patrol/lj40.kvf", "V5.00"}},  {15, {"cfgfile/golden/patrol/lj00.kvf", "V5.00"}},
        {16, {"cfgfile/golden/patrol/lj00.kvf", "V5.00"}},  {18, {"cfgfile/golden/lcd/ns00.kvf", "V5.00"}},
        {20, {"cfgfile/golden/flow/nw00.kvf", "V5.00"}},    {21, {"cfgfile/golden/flow/nw00.kvf", "V5.00"}},
        {23, {"cfgfile/golden/lcd/ga00.kvf", "V5.00"}},     {24, {"cfgfile/golden/lcd/gc00.kvf", "V5.00"}},
        {25, {"cfgfile/golden/lcd/ge00.kvf", "V5.00"}},     {26, {"cfgfile/golden/lcd/gf00.kvf", "V5.00"}},
        {27, {"cfgfile/golden/lcd/gh00.kvf", "V5.00"}},     {28, {"cfgfile/golden/flow/gk00.kvf", "V5.00"}},
        {29, {"cfgfile/golden/lcd/gk20.kvf", "V5.00"}},     {30, {"cfgfile/golden/flow/gk30.kvf", "V5.00"}},
        {32, {"cfgfile/golden/recorder/xd00_v217.kvf", "V2.17"}},
        {33, {"cfgfile/golden/recorder/xp00.kvf", "V4.13"}},
        {35, {"cfgfile/golden/recorder/xf00.kvf", "V3.10"}},
        {36, {"cfgfile/golden/recorder/xd00c_v200.kvf", "V2.00"}},
        {39, {"cfgfile/golden/recorder/nz10.kvf", "V1.05"}},
        {42, {"cfgfile/golden/zd00/zd00.kvf", "V5.00"}},
        {44, {"cfgfile/golden/recorder/vb10.kvf", "V1.00"}}, {45, {"cfgfile/golden/recorder/vb60.kvf", "V1.00"}},
        {46, {"cfgfile/golden/recorder/vb30.kvf", "V1.00"}}, {47, {"cfgfile/golden/recorder/ve10.kvf", "V1.00"}},
        {48, {"cfgfile/golden/recorder/ve60.kvf", "V1.00"}}, {49, {"cfgfile/golden/recorder/ve30.kvf", "V1.00"}},
        {50, {"cfgfile/golden/recorder/vh10.kvf", "V1.00"}}, {51, {"cfgfile/golden/recorder/vh60.kvf", "V1.00"}},
        {52, {"cfgfile/golden/recorder/vh30.kvf", "V1.00"}}, {56, {"cfgfile/golden/recorder/ga00t.kvf", "V1.00"}},
        {58, {"cfgfile/golden/xt00/xt00.kvf", "V1.00"}},
    };
    return files;
}

// The tests/ folder of the source tree, where the golden files' paths start.
inline std::filesystem::path TestsDir() { return SourcePath(__FILE__).parent_path().parent_path(); }

}  // namespace filetest
