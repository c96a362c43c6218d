/*
 * Turns a channel number read from the instrument into its code, or keeps the number aside when it
 * has none.
 */
#include "pages/recorder/readchannumber.h"

#include "pages/common/readsnapshot.h"
#include "pages/recorder/chancode.h"

void ReadChanNumber(CReadSnapshot& snapshot, int number, CString& text) {
    char code[8];
    if (ChanNumberToCode(code, static_cast<short>(number))) {
        text = code;
        // Drops an older note, which could otherwise stand in for the new code.
        snapshot.Forget(&text);
    } else {
        snapshot.Note(text, number);
    }
}

bool HeldChanNumber(const CReadSnapshot& snapshot, const CString& text, int& number) {
    long long read = 0;
    if (!snapshot.AsRead(text, read)) return false;
    number = static_cast<int>(read);
    return true;
}
