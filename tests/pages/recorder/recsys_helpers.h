// Request and register images shared by the system and output page tests.
#pragma once

#include "tests/support/pagepdus.h"

namespace recsys {

using pagetest::FloatRegs;
using pagetest::Pdu;
using pagetest::SelectPdu;
using pagetest::TextRegs;
// Function 16 of the registers from start.
using pagetest::WritePdu;

}  // namespace recsys
