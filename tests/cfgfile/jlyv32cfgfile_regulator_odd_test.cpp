// The regulator files after a read of list codes no list holds: saved as read, loaded back into
// every page's write.
#include "tests/support/ledoddfiles.h"

namespace {

using oddfiles::OddCase;

const OddCase kCases[] = {
    {TypeId::RD00, "cfgfile/golden/regulator/rd00_odd.kvf", {{0, 0, 60, 77}, {0, 0, 70, 200}, {0, 0, 79, 255}}, {}},
    {TypeId::RD01, "cfgfile/golden/regulator/rd01_odd.kvf", {{0, 0, 54, 77}, {0, 0, 57, 200}, {0, 0, 66, 255}}, {}},
};

}  // namespace

LED_ODD_CODE_TESTS(RegulatorOddCodes, kCases);
