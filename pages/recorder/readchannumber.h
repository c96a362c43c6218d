// A channel number of the XT00 recorder read from the instrument beside the channel code that
// a page shows for it.
#pragma once

#include "platform/cstring.h"

class CReadSnapshot;

// text takes the code of the number read; a number that is no channel leaves text as it was
// and goes back as read while text is unchanged (noted in the page's snapshot).
void ReadChanNumber(CReadSnapshot& snapshot, int number, CString& text);
// The number read beside text, while text is what that read left.
bool HeldChanNumber(const CReadSnapshot& snapshot, const CString& text, int& number);
