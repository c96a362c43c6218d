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
    // The model chosen in the main window (pages whose registers lie elsewhere on some models
    // take their base from it); -1 without a main window.
    int ModelIndex() const;

    DECLARE_MESSAGE_MAP()

private:
    void OnWriteButton(UINT id);

    int m_nWriteId;
};
