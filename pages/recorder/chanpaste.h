// "粘帖" of the recorder input pages: the channel records of the copied page
// (tag, signal, unit, decimals, ranges, totalising, filter, cut-off, shift,
// and per alarm level function, contact, value and dead band) into the same
// columns of another page of its kind. Nothing is sent.
#pragma once

#include "pages/common/readsnapshot.h"
#include "pages/recorder/alarmlevels.h"

namespace chanpaste {

// A pasted list member goes out as the source's would: as the source's last read gave it while
// the source still holds what that read left, else as it holds; never as the target's own read.
inline void List(int& to, const int& from, CReadSnapshot& toReads, const CReadSnapshot& fromReads) {
    to = from;
    long long code;
    if (fromReads.AsRead(from, code))
        toReads.Note(to, code);
    else
        toReads.Forget(&to);
}

// Columns 0 .. columns - 1 of from into to, with what each page's reads left.
template <class Page>
void Channels(Page& to, const Page& from, int columns, CReadSnapshot& toReads, const CReadSnapshot& fromReads) {
    for (int c = 0; c < columns; ++c) {
        to.m_ChanName[c] = from.m_ChanName[c];
        List(to.m_SType[c], from.m_SType[c], toReads, fromReads);
        to.m_UnitName[c] = from.m_UnitName[c];
        List(to.m_point[c], from.m_point[c], toReads, fromReads);
        to.m_Range[c] = from.m_Range[c];
        to.m_Low[c] = from.m_Low[c];
        List(to.m_SumFlag[c], from.m_SumFlag[c], toReads, fromReads);
        to.m_FilterK[c] = from.m_FilterK[c];
        to.m_CutOff[c] = from.m_CutOff[c];
        to.m_k[c] = from.m_k[c];
        to.m_b[c] = from.m_b[c];
        for (int L = 0; L < kRecorderAlarmLevels; ++L) {
            List(to.m_AlmFunc[c][L], from.m_AlmFunc[c][L], toReads, fromReads);
            List(to.m_AlmNumber[c][L], from.m_AlmNumber[c][L], toReads, fromReads);
            to.m_AlmValue[c][L] = from.m_AlmValue[c][L];
            to.m_AlmDBand[c][L] = from.m_AlmDBand[c][L];
        }
    }
}

}  // namespace chanpaste
