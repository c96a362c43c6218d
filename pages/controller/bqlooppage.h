// A loop page of the BQ30 regulator: 16 control loops, one record each,
// behind the loop-select register 110; the buttons "回路1" .. "回路16" switch
// the loop shown without any exchange. Read and write always move all 16
// loops. The model check compares the whole 16-bit id in register 39, as
// every page of the rail-mount family does.
#pragma once

#include "pages/common/itemlabel.h"
#include "pages/controller/looppage.h"

class CBqLoopPage : public CLoopPage {
public:
    static constexpr int kLoops = 16;
    static constexpr int kLoopSelect = 110;

    int MaxLoops() const override { return kLoops; }
    int LoopButton(int k) const override;

    void OnLoop9() { OnLoop(8); }
    void OnLoop10() { OnLoop(9); }
    void OnLoop11() { OnLoop(10); }
    void OnLoop12() { OnLoop(11); }
    void OnLoop13() { OnLoop(12); }
    void OnLoop14() { OnLoop(13); }
    void OnLoop15() { OnLoop(14); }
    void OnLoop16() { OnLoop(15); }

    DECLARE_MESSAGE_MAP()

protected:
    explicit CBqLoopPage(UINT idTemplate);

    // Label of a field of loop n (0-based) in messages: "回路<n+1><label>".
    static CItemLabel LoopLabel(int n, const CItemLabel& label);
};
