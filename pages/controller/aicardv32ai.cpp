/*
 * Passes its array to the base, then sets every channel to -1.
 */
#include "pages/controller/aicardv32ai.h"

CAiCardV32Ai::CAiCardV32Ai() : CAiCardPage(IDD, m_nSignalType) {
    UseTemplate(&Template);
    for (int& s : m_nSignalType) s = -1;
}

CAiCardV32Ai::~CAiCardV32Ai() = default;
