// Output page "输出参数" (dialog 392) of the NW60 simple flow meter: two outputs
// behind select register 67, each with its input channel (68), output type (69)
// and retransmission range (70-73).
#pragma once

#include "pages/flow/flowaopage.h"
#include "pages/flow/flowlists.h"
#include "pages/lcd/lcdaopage.h"

class CMFs3AoDlg : public CLcdAoPage<2> {
public:
    enum { IDD = 392 };

    CMFs3AoDlg();
    ~CMFs3AoDlg() override;

    // The flow meters' output grid (no trim rows).
    static DlgTemplate Template(const CPageFields& f);

protected:
    const CListTable* SignalEntries(int) const override { return &kFlowInput3List; }
};
