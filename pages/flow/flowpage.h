// Base of the flow meters' pages: the model check reads register 39 and
// compares its low byte; "读取" is 1087 and "写入" 1022, or 1023 on the
// input pages; each request's buffer is sized from its block by the page
// mechanism. A page describes its blocks, selects and item loops in
// DescribeExchange and sets whether a failed read still refreshes the
// controls (m_bShowAfterFailedRead).
#pragma once

#include "pages/common/regpage.h"

class CFlowPage : public CRegPage {
public:
    explicit CFlowPage(UINT idTemplate, int writeId = 1022);

    // Id of the page's "写入" button.
    int GetWriteId() const { return m_nWriteId; }

    // The page's own rule for a failed read holds again after each read (see ShowFromHere).
    void OnRead() override;

    DECLARE_MESSAGE_MAP()

protected:
    // Reading: a read that reaches this step shows what it read even when a later request fails
    // or a loop before it ended early.
    void ShowFromHere(CPagePlan& plan);

private:
    void OnWriteButton(UINT id);

    int m_nWriteId;
};
