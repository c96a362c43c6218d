// Sections the LCD and flow-meter files share: the system keys up to the
// record interval, and the numbered input, output and alarm blocks, each
// block followed by an empty line.
#pragma once

#include "cfgfile/kvlayout.h"

namespace lcdsections {

// "[Sys Config]" and its keys "coldb" .. "recint"; the family adds the channel names.
template <class Sys>
void SysHead(CKvLayout& lay, Sys& s) {
    lay.Page(&s).Section("[Sys Config]")
        .Float("coldb", &s.m_coldb)
        .Float("coldk", &s.m_coldk)
        .Int("addr", &s.m_addr)
        .Int("baud", &s.m_baud)
        .Int("printer", &s.m_printer)
        .Int("printint", &s.m_printint)
        .Int("starthour", &s.m_starthour)
        .Int("startminute", &s.m_startminute)
        .Int("almprint", &s.m_almprint)
        .Int("recint", &s.m_recint);
}

// "[AI Config]": one "[CHAN nn]" block per channel; Shift: the shift zero and ratio after the
// range; sumfunc (where given) closes each block.
template <bool Shift, class Ai>
void AiSection(CKvLayout& lay, Ai& a, int channels, int* sumfunc = nullptr) {
    lay.Page(&a).Section("[AI Config]");
    for (int i = 0; i < channels; ++i) {
        lay.Block("[CHAN %02d]", i + 1)
            .Int("signal", &a.m_signal[i])
            .Int("unit", &a.m_unit[i])
            .Int("filter", &a.m_filter[i])
            .Int("point", &a.m_point[i])
            .Float("low", &a.m_low[i])
            .Float("range", &a.m_range[i]);
        if constexpr (Shift) lay.Float("b", &a.m_b[i]).Float("k", &a.m_k[i]);
        lay.Float("banglow", &a.m_banglow[i]).Float("bangrange", &a.m_bangrange[i]).Float("cutoff", &a.m_cutoff[i]);
        if (sumfunc) lay.Int("sumfunc", &sumfunc[i]);
        lay.Blank();
    }
}

// "[AO Config]": one "[AO nn]" block per output; Shift: the shift zero and ratio last.
template <bool Shift, class Ao>
void AoSection(CKvLayout& lay, Ao& a, int outputs) {
    lay.Page(&a).Section("[AO Config]");
    for (int i = 0; i < outputs; ++i) {
        lay.Block("[AO %02d]", i + 1)
            .Int("signal", &a.m_signal[i])
            .Int("type", &a.m_type[i])
            .Float("outlow", &a.m_outlow[i])
            .Float("outrange", &a.m_outrange[i]);
        if constexpr (Shift) lay.Float("b", &a.m_b[i]).Float("k", &a.m_k[i]);
        lay.Blank();
    }
}

// "[ALM Config]": one "[ALM nn]" block per contact, the hysteresis last.
template <class Alm>
void AlmSection(CKvLayout& lay, Alm& a, int contacts) {
    lay.Page(&a).Section("[ALM Config]");
    for (int i = 0; i < contacts; ++i)
        lay.Block("[ALM %02d]", i + 1)
            .Int("almchan", &a.m_almchan[i])
            .Int("almtype", &a.m_almtype[i])
            .Float("almvalue", &a.m_almvalue[i])
            .Float("almband", &a.m_almband[i])
            .Blank();
}

}  // namespace lcdsections
