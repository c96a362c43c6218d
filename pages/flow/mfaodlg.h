// Output page "输出参数" (dialog 285) of the GK00 flow meter and the GK30
// natural-gas meter (model indices 28 and 30): four retransmission outputs.
#pragma once

#include "pages/flow/flowaopage.h"
#include "pages/flow/flowlists.h"

class CMfAoDlg : public CFlowAoPage<4> {
public:
    enum { IDD = 285 };

    CMfAoDlg();
    ~CMfAoDlg() override;

    const CListTable& InputEntries() const override { return kFlowInput4List; }
};
