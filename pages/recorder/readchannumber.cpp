#include "pages/recorder/readchannumber.h"

#include "pages/recorder/chancode.h"

void CReadChanNumber::Read(int number, CString& text) {
    char code[8];
    m_held = !ChanNumberToCode(code, static_cast<short>(number));
    if (m_held) {
        m_number = number;
        m_text = text;
    } else {
        text = code;
    }
}

bool CReadChanNumber::Held(const CString& text, int& number) {
    m_held = m_held && text == m_text;
    if (m_held) number = m_number;
    return m_held;
}
