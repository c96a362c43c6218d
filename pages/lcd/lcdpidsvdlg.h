// Setpoint-program page "设定参数" (dialog 240) of the NU00 and GE00 regulators: header
// 90..96, 62 segments behind select register 97. The set-value type list offers "外给定" where
// the type's row says so (the GE00, not the NU00).
#pragma once

#include "pages/lcd/lcdsvpage.h"
#include "platform/combobox.h"

class CLcdPidSvDlg : public CLcdSvPage {
public:
    enum { IDD = 240 };
    static const Layout kLayout;

    CLcdPidSvDlg();
    ~CLcdPidSvDlg() override;

    // The dialog template, the header's labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    CComboBox m_cbSvType;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
