// Output page "输出参数" (dialog 327) of the NW00 three-channel flow meter: two
// retransmission outputs.
#pragma once

#include "pages/flow/flowaopage.h"
#include "pages/flow/flowlists.h"

class CMF3AoDlg : public CFlowAoPage<2> {
public:
    enum { IDD = 327 };

    CMF3AoDlg();
    ~CMF3AoDlg() override;

    const CListTable& InputEntries() const override { return kFlowInput3List; }
};
