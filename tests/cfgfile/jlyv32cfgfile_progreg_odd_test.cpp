// The program-regulator files after a read of list codes no list holds and a start segment of
// 255 (shown 256): saved as read, loaded back into every page's write.
#include "tests/support/ledoddfiles.h"

namespace {

using oddfiles::OddCase;

const OddCase kCases[] = {
    {TypeId::RF00_60, "cfgfile/golden/progreg/rf00_odd.kvf",
     {{0, 0, 48, 77}, {0, 0, 62, 200}, {0, 0, 71, 255}, {0, 0, 115, 9}, {0, 0, 116, 255}}, {}},
    {TypeId::RF01, "cfgfile/golden/progreg/rf01_odd.kvf",
     {{0, 0, 54, 77}, {0, 0, 62, 200}, {0, 0, 69, 255}, {0, 0, 130, 9}, {0, 0, 131, 255}}, {}},
    {TypeId::RF00_50, "cfgfile/golden/progreg/dorvik_odd.kvf",
     {{0, 0, 59, 77}, {0, 0, 62, 200}, {0, 0, 71, 255}, {0, 0, 130, 9}, {0, 0, 131, 255}}, {}},
};

}  // namespace

LED_ODD_CODE_TESTS(ProgRegOddCodes, kCases);
