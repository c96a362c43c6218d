// The LCD files after a read of list codes no list holds, in the system block and in
// items of the input, output and alarm banks: saved as read, loaded back into every page's write.
// The NS00 reads three outputs and the GK20 two inputs: the others stay unchosen (-1).
#include "tests/support/ledoddfiles.h"

namespace {

using oddfiles::OddCase;
using filetest::SimReg;

// Baud 255, channel name 1 code 200, input 2 signal 200 and unit 77, output 3 input 255, alarm 5 type 200.
const std::vector<SimReg> kRecorderCodes = {
    {0, 0, 79, 255}, {0, 0, 86, 200}, {40, 1, 41, 200}, {40, 1, 42, 77}, {62, 2, 63, 255}, {55, 4, 57, 200}};

// Baud 255, input 2 signal 200 and unit 77, output 1 input 255, alarm 1 type 200.
const std::vector<SimReg> kCodes = {{0, 0, 79, 255}, {40, 1, 41, 200}, {40, 1, 42, 77}, {62, 0, 63, 255}, {55, 0, 57, 200}};

// And loop 2's control algorithm 200, behind the loop select of each controller.
std::vector<SimReg> WithLoopCode(int select) {
    std::vector<SimReg> held = kCodes;
    held.push_back({static_cast<uint16_t>(select), 1, static_cast<uint16_t>(select + 1), 200});
    return held;
}

const OddCase kCases[] = {
    {TypeId::NS00, "cfgfile/golden/lcd/ns00_odd.kvf", kRecorderCodes, {}},
    {TypeId::GA00, "cfgfile/golden/lcd/ga00_odd.kvf", kRecorderCodes, {}},
    {TypeId::GC00, "cfgfile/golden/lcd/gc00_odd.kvf", WithLoopCode(106), {}},
    {TypeId::GE00, "cfgfile/golden/lcd/ge00_odd.kvf", kCodes, {}},
    {TypeId::GF00, "cfgfile/golden/lcd/gf00_odd.kvf", WithLoopCode(102), {}},
    {TypeId::GH00, "cfgfile/golden/lcd/gh00_odd.kvf", kCodes, {}},
    {TypeId::GK20, "cfgfile/golden/lcd/gk20_odd.kvf", kCodes, {}},
};

}  // namespace

LED_ODD_CODE_TESTS(LcdOddCodes, kCases);
