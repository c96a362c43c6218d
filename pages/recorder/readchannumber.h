// A channel number of the XT00 recorder read from the instrument beside the channel code that
// a page shows for it.
#pragma once

#include "platform/cstring.h"

// A channel number read beside a channel text: text takes the number's code, or, for a number
// that is no channel, keeps what it showed while the number is held to go back as read until
// the text changes (a text typed or loaded replaces it).
class CReadChanNumber {
public:
    void Read(int number, CString& text);
    // The number held while text is what the read left; false (and nothing held) otherwise.
    bool Held(const CString& text, int& number);
    void Forget() { m_held = false; }

private:
    bool m_held = false;
    int m_number = 0;
    CString m_text;
};
