// The flow meters' screen registers: the four line choices of a flow screen
// packed into one register as digits of radix 16 (nibbles) or 10, line 1 in
// the most significant place (it takes what lies above the other three, up
// to 65 in decimal). Each line is a drop-down list.
#pragma once

#include "pages/common/listtable.h"
#include "pages/common/regblock.h"

// Registers reg and reg + 1: screens 1 and 2; lines[s][l] the member of screen s, line l,
// ctrls[s][l] its control, every list showing entries.
void DescribeScreenLines(CRegBlock& b, int reg, int radix, int* const (&lines)[2][4], const int (&ctrls)[2][4],
                         const CListTable& entries);

// Controls of the screen lines on every flow and heat meter dialog.
extern const int kScreenLineCtrls[2][4];
