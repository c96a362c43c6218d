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
        {2, {"unit_cfgfile/golden/rb00.kvf", "V5.00"}},         {3, {"unit_cfgfile/golden/rc00.kvf", "V5.00"}},
        {4, {"unit_cfgfile_regulator/golden/rd00.kvf", "V5.00"}}, {5, {"unit_cfgfile_regulator/golden/rd01.kvf", "V5.00"}},
        {6, {"unit_cfgfile_progreg/golden/rf00.kvf", "V5.00"}},  {7, {"unit_cfgfile_progreg/golden/rf01.kvf", "V5.00"}},
        {8, {"unit_cfgfile_progreg/golden/dorvik.kvf", "V5.00"}}, {9, {"unit_cfgfile/golden/rh00.kvf", "V5.00"}},
        {10, {"unit_cfgfile/golden/lg00.kvf", "V5.00"}},         {11, {"unit_cfgfile/golden/lg10.kvf", "V5.00"}},
        {12, {"unit_cfgfile/golden/lg20.kvf", "V5.00"}},         {13, {"unit_cfgfile_patrol/golden/lj00.kvf", "V5.00"}},
        {14, {"unit_cfgfile_patrol/golden/lj40.kvf", "V5.00"}},  {15, {"unit_cfgfile_patrol/golden/lj00.kvf", "V5.00"}},
        {16, {"unit_cfgfile_patrol/golden/lj00.kvf", "V5.00"}},  {18, {"unit_cfgfile_lcd/golden/ns00.kvf", "V5.00"}},
        {20, {"unit_cfgfile_flow/golden/nw00.kvf", "V5.00"}},    {21, {"unit_cfgfile_flow/golden/nw00.kvf", "V5.00"}},
        {23, {"unit_cfgfile_lcd/golden/ga00.kvf", "V5.00"}},     {24, {"unit_cfgfile_lcd/golden/gc00.kvf", "V5.00"}},
        {25, {"unit_cfgfile_lcd/golden/ge00.kvf", "V5.00"}},     {26, {"unit_cfgfile_lcd/golden/gf00.kvf", "V5.00"}},
        {27, {"unit_cfgfile_lcd/golden/gh00.kvf", "V5.00"}},     {28, {"unit_cfgfile_flow/golden/gk00.kvf", "V5.00"}},
        {29, {"unit_cfgfile_lcd/golden/gk20.kvf", "V5.00"}},     {30, {"unit_cfgfile_flow/golden/gk30.kvf", "V5.00"}},
        {32, {"unit_cfgfile_recorder/golden/xd00_v217.kvf", "V2.17"}},
        {33, {"unit_cfgfile_recorder/golden/xp00.kvf", "V4.13"}},
        {35, {"unit_cfgfile_recorder/golden/xf00.kvf", "V3.10"}},
        {36, {"unit_cfgfile_recorder/golden/xd00c_v200.kvf", "V2.00"}},
        {39, {"unit_cfgfile_recorder/golden/nz10.kvf", "V1.05"}},
        {42, {"unit_cfgfile_zd00/golden/zd00.kvf", "V5.00"}},
        {44, {"unit_cfgfile_recorder/golden/vb10.kvf", "V1.00"}}, {45, {"unit_cfgfile_recorder/golden/vb60.kvf", "V1.00"}},
        {46, {"unit_cfgfile_recorder/golden/vb30.kvf", "V1.00"}}, {47, {"unit_cfgfile_recorder/golden/ve10.kvf", "V1.00"}},
        {48, {"unit_cfgfile_recorder/golden/ve60.kvf", "V1.00"}}, {49, {"unit_cfgfile_recorder/golden/ve30.kvf", "V1.00"}},
        {50, {"unit_cfgfile_recorder/golden/vh10.kvf", "V1.00"}}, {51, {"unit_cfgfile_recorder/golden/vh60.kvf", "V1.00"}},
        {52, {"unit_cfgfile_recorder/golden/vh30.kvf", "V1.00"}}, {56, {"unit_cfgfile_recorder/golden/ga00t.kvf", "V1.00"}},
        {58, {"unit_cfgfile_xt00/golden/xt00.kvf", "V1.00"}},
    };
    return files;
}

// The tests/ folder of the source tree, where the golden files' paths start.
inline std::filesystem::path TestsDir() { return SourcePath(__FILE__).parent_path().parent_path(); }

}  // namespace filetest
