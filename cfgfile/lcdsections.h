// Sections the LCD and flow-meter files share: the system keys up to the
// record interval, and the numbered input, output and alarm blocks, each
// block followed by an empty line. Each names its keys; the page given
// carries them (a block's keys: the block's item of the page's file
// description, which holds every entry the page keeps).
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
inline void AiSection(CKvLayout& lay, CRegPage& a, int channels, bool shift, bool sumfunc = false) {
    lay.Fields(a).Section("[AI Config]");
    for (int i = 0; i < channels; ++i) {
        lay.Block("[CHAN %02d]", i + 1).Keys({"signal", "unit", "filter", "point", "low", "range"}, i);
        if (shift) lay.Keys({"b", "k"}, i);
        lay.Keys({"banglow", "bangrange", "cutoff"}, i);
        if (sumfunc) lay.Key("sumfunc", i);
        lay.Blank();
    }
}

// "[AO Config]": one "[AO nn]" block per output; shift: the shift zero and ratio last.
inline void AoSection(CKvLayout& lay, CRegPage& a, int outputs, bool shift) {
    lay.Fields(a).Section("[AO Config]");
    for (int i = 0; i < outputs; ++i) {
        lay.Block("[AO %02d]", i + 1).Keys({"signal", "type", "outlow", "outrange"}, i);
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
