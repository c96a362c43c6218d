// Alarm page "报警参数" (dialog 219) of the NS00 and GA00 recorders: six
// contacts; the "输入通道" lists offer the recorder's inputs (the row's
// channels), three on the NS00 and four on the GA00.
#pragma once

#include "pages/lcd/lcdalmpage.h"
#include "platform/combobox.h"

class CLcdJlyAlmCfg : public CLcdAlmPage<6> {
public:
    enum { IDD = 219 };

    CLcdJlyAlmCfg();
    ~CLcdJlyAlmCfg() override;

    // The dialog template, its lists' entries taken from the description.
    static DlgTemplate Template(const CPageFields& fields);

    CComboBox m_cbAlmChan[6];

protected:
    const CListTable* ChanEntries(int i) const override;
    const CListTable* TypeEntries(int i) const override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
