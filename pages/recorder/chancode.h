// Channel codes of the XT00 recorder: its channels are named by four-character
// codes, "0001" to "0032" (analog inputs), "0101" to "0112" (digital inputs)
// and "H001" to "H100" (custom inputs), and travel as the 16-bit channel
// numbers 1 to 32, 101 to 112 and 201 to 300.
#pragma once

class CComboBox;

// Channel number of a code; -1 for a text that is no channel code. The number after the
// prefix ("00", "01" or "H") is the leading decimal integer of the rest (leading blanks and a
// sign allowed, stopping at the first other character); one that does not fit 16 bits names
// no channel.
short ChanCodeToNumber(const char* code);

// Writes the code of a channel number into text (at least 5 bytes) and returns true; false,
// with text untouched, for a number that is no channel.
bool ChanNumberToCode(char* text, short number);

// Empties the combo, adds every code (32 analog, 12 digital, 100 custom, in that order) and
// selects the first.
void FillChanCodeCombo(CComboBox* combo);
