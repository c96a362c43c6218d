// "粘帖" of the recorder input pages: the channel records of the copied page
// (tag, signal, unit, decimals, ranges, totalising, filter, cut-off, shift,
// and per alarm level function, contact, value and dead band) into the same
// columns of another page of its kind. Nothing is sent.
#pragma once

#include "pages/common/regfield.h"
#include "pages/recorder/alarmlevels.h"

namespace chanpaste {

// A pasted list member goes out as the source's would: with the code a read of the source kept
// beside it (read after fromReads), else as it holds; never with a code the target read before.
inline void List(int& to, const int& from, unsigned long long fromReads) {
    to = from;
    int code;
    if (CRegField::CodeKeptFor(from, code, fromReads))
        CRegField::KeepCode(to, code);
    else
        CRegField::ForgetCode(to);
}

// Columns 0 .. columns - 1 of from into to; fromReads: reads after it are the source page's own.
template <class Page>
void Channels(Page& to, const Page& from, int columns, unsigned long long fromReads) {
    for (int c = 0; c < columns; ++c) {
        to.m_ChanName[c] = from.m_ChanName[c];
        List(to.m_SType[c], from.m_SType[c], fromReads);
        to.m_UnitName[c] = from.m_UnitName[c];
        List(to.m_point[c], from.m_point[c], fromReads);
        to.m_Range[c] = from.m_Range[c];
        to.m_Low[c] = from.m_Low[c];
        List(to.m_SumFlag[c], from.m_SumFlag[c], fromReads);
        to.m_FilterK[c] = from.m_FilterK[c];
        to.m_CutOff[c] = from.m_CutOff[c];
        to.m_k[c] = from.m_k[c];
        to.m_b[c] = from.m_b[c];
        for (int L = 0; L < kRecorderAlarmLevels; ++L) {
            List(to.m_AlmFunc[c][L], from.m_AlmFunc[c][L], fromReads);
            List(to.m_AlmNumber[c][L], from.m_AlmNumber[c][L], fromReads);
            to.m_AlmValue[c][L] = from.m_AlmValue[c][L];
            to.m_AlmDBand[c][L] = from.m_AlmDBand[c][L];
        }
    }
}

}  // namespace chanpaste
