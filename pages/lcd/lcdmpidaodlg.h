// Output page "输出参数" (dialog 309) of the GC00 controller and the GF00
// regulator: four outputs, each carrying one of the four inputs or a control
// output, as the type's row says ("控制输出" on the GC00, its own loop's
// "回路%d控制" on the GF00).
#pragma once

#include "pages/lcd/lcdaopage.h"
#include "platform/combobox.h"

class CLcdMPidAoDlg : public CLcdAoPage<4> {
public:
    enum { IDD = 309 };

    CLcdMPidAoDlg();
    ~CLcdMPidAoDlg() override;

    CComboBox m_cbSignal[4];

protected:
    const CListTable* SignalEntries(int i) const override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
