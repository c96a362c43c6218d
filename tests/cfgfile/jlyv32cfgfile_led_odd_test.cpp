// The indicator, manual-station and meter files after a read of codes no list holds (a list
// code of 200, 77 or 255, an RC00 alarm byte 255 holding source 25 and type 5): saved as read,
// loaded back into every page's write.
#include "tests/support/ledoddfiles.h"

namespace {

using oddfiles::OddCase;

const OddCase kCases[] = {
    {TypeId::RB00, "cfgfile/golden/led/rb00_odd.kvf", {{0, 0, 47, 77}, {0, 0, 48, 200}, {0, 0, 59, 255}}, {}},
    // The file carries the alarm types only: the loaded type 5 goes out with the source read, 0.
    {TypeId::RC00, "cfgfile/golden/led/rc00_odd.kvf", {{0, 0, 53, 77}, {0, 0, 55, 255}, {0, 0, 58, 200}, {0, 0, 61, 255}},
     {{0, 0, 61, 5}}},
    {TypeId::RH00, "cfgfile/golden/led/rh00_odd.kvf", {{0, 0, 49, 255}, {0, 0, 52, 77}, {0, 0, 75, 200}}, {}},
    {TypeId::LG00, "cfgfile/golden/led/lg00_odd.kvf", {{0, 0, 59, 77}, {0, 0, 61, 200}, {0, 0, 66, 255}}, {}},
    {TypeId::LG10, "cfgfile/golden/led/lg10_odd.kvf", {{0, 0, 53, 77}, {0, 0, 55, 200}, {0, 0, 59, 255}}, {}},
    {TypeId::LG20, "cfgfile/golden/led/lg20_odd.kvf", {{0, 0, 47, 77}, {0, 0, 48, 200}, {0, 0, 55, 255}}, {}},
};

}  // namespace

LED_ODD_CODE_TESTS(LedOddCodes, kCases);
