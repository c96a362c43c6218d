// The patrol-meter files after a read of list codes no list holds, in the system block and in
// items of the channel, output and alarm banks: saved as read, loaded back into every page's
// write. LJ02 and GL02 hold their output signal in register 76 and share the LJ00 file.
#include "tests/support/ledoddfiles.h"

namespace {

using oddfiles::OddCase;

const std::vector<filetest::SimReg> kLj00Codes = {
    {0, 0, 32, 255}, {42, 2, 44, 200}, {42, 11, 44, 200}, {74, 1, 75, 77}, {66, 5, 67, 200}};

const OddCase kCases[] = {
    {TypeId::LJ00, "cfgfile/golden/patrol/lj00_odd.kvf", kLj00Codes, {}},
    {TypeId::LJ02, "cfgfile/golden/patrol/lj00_odd.kvf", kLj00Codes, {}},
    {TypeId::GL02, "cfgfile/golden/patrol/lj00_odd.kvf", kLj00Codes, {}},
    {TypeId::LJ40, "cfgfile/golden/patrol/lj40_odd.kvf",
     {{0, 0, 32, 255}, {0, 0, 86, 77}, {42, 2, 44, 200}, {74, 1, 75, 77}, {66, 5, 67, 200}}, {}},
};

}  // namespace

LED_ODD_CODE_TESTS(PatrolOddCodes, kCases);
