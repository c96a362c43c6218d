// The program-regulator files after a read of list codes no list holds and a start segment of
// 255 (shown 256): saved as read, loaded back into every page's write.
#include "tests/support/ledoddfiles.h"

namespace {

using oddfiles::OddCase;

const OddCase kCases[] = {
    {6, "unit_cfgfile_progreg/golden/rf00_odd.kvf",
     {{-1, 0, 48, 77}, {-1, 0, 62, 200}, {-1, 0, 71, 255}, {-1, 0, 115, 9}, {-1, 0, 116, 255}}, {}},
    {7, "unit_cfgfile_progreg/golden/rf01_odd.kvf",
     {{-1, 0, 54, 77}, {-1, 0, 62, 200}, {-1, 0, 69, 255}, {-1, 0, 130, 9}, {-1, 0, 131, 255}}, {}},
    {8, "unit_cfgfile_progreg/golden/dorvik_odd.kvf",
     {{-1, 0, 59, 77}, {-1, 0, 62, 200}, {-1, 0, 71, 255}, {-1, 0, 130, 9}, {-1, 0, 131, 255}}, {}},
};

}  // namespace

LED_ODD_CODE_TESTS(kCases);
