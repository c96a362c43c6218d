// Sections the LCD and flow-meter files share: the system keys up to the
// record interval, and the numbered input, output and alarm blocks, each
// block followed by an empty line. Each names its keys; the page given
// carries them (a block's keys: the block's item of the page's loop). An
// item the page does not exchange still goes to the file, from the member
// the page holds for it.
#pragma once

#include "cfgfile/kvlayout.h"
#include "pages/common/regpage.h"

namespace lcdsections {

// "[Sys Config]" and its keys "coldb" .. "recint"; the family adds the channel names.
inline void SysHead(CKvLayout& lay, CRegPage& s) {
    lay.Fields(s).Section("[Sys Config]");
    lay.Keys({"coldb", "coldk", "addr", "baud", "printer", "printint", "starthour", "startminute", "almprint", "recint"});
}

// "[AI Config]": one "[CHAN nn]" block per channel; shift: the shift zero and ratio after the
// range; sumfunc closes each block where asked.
template <class Ai>
void AiSection(CKvLayout& lay, Ai& a, int channels, bool shift, bool sumfunc = false) {
    lay.Fields(a).Section("[AI Config]");
    for (int i = 0; i < channels; ++i) {
        lay.Block("[CHAN %02d]", i + 1)
            .KeyOr("signal", i, &a.m_signal[i])
            .KeyOr("unit", i, &a.m_unit[i])
            .KeyOr("filter", i, &a.m_filter[i])
            .KeyOr("point", i, &a.m_point[i])
            .KeyOr("low", i, &a.m_low[i])
            .KeyOr("range", i, &a.m_range[i]);
        if (shift) lay.Keys({"b", "k"}, i);
        lay.KeyOr("banglow", i, &a.m_banglow[i]).KeyOr("bangrange", i, &a.m_bangrange[i]).KeyOr("cutoff", i, &a.m_cutoff[i]);
        if (sumfunc) lay.Key("sumfunc", i);
        lay.Blank();
    }
}

// "[AO Config]": one "[AO nn]" block per output; shift: the shift zero and ratio last.
template <class Ao>
void AoSection(CKvLayout& lay, Ao& a, int outputs, bool shift) {
    lay.Fields(a).Section("[AO Config]");
    for (int i = 0; i < outputs; ++i) {
        lay.Block("[AO %02d]", i + 1)
            .KeyOr("signal", i, &a.m_signal[i])
            .KeyOr("type", i, &a.m_type[i])
            .KeyOr("outlow", i, &a.m_outlow[i])
            .KeyOr("outrange", i, &a.m_outrange[i]);
        if (shift) lay.Keys({"b", "k"}, i);
        lay.Blank();
    }
}

// "[ALM Config]": one "[ALM nn]" block per contact, the hysteresis last.
inline void AlmSection(CKvLayout& lay, CRegPage& a, int contacts) {
    lay.Fields(a).Section("[ALM Config]");
    for (int i = 0; i < contacts; ++i)
        lay.Block("[ALM %02d]", i + 1).Keys({"almchan", "almtype", "almvalue", "almband"}, i).Blank();
}

}  // namespace lcdsections
