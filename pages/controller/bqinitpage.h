// Initialisation page "初始化" of the rail-mount instruments: whether the
// instrument records, exports to USB, communicates and has Ethernet, and its
// counts of analog inputs and outputs, alarm outputs and control loops, sent in
// one frame under the long read time-out of the instrument's set-up.
#pragma once

#include "pages/init/initsender.h"
#include "platform/button.h"
#include "platform/combobox.h"
#include "platform/propertypage.h"

class CMainDlg;

class CBqInitPage : public CPropertyPage {
public:
    enum { kInitButton = 1089, kLoopCount = 2005 };
    static constexpr DWORD kInitTimeoutMs = 36000;

    struct Defaults {
        int rec, usb, comm, eth, ai, ao, alm, loop;
    };
    // hasLoopCount: the loop count has its list (2005).
    CBqInitPage(UINT idTemplate, const Defaults& d, bool hasLoopCount);

    CMainDlg* GetMainDlg() const;
    void SetMainDlg(CMainDlg* pMainDlg) { m_pMainDlg = pMainDlg; }

    void OnInit();

    int m_rec, m_usb, m_commfunc, m_eth;
    int m_aicount, m_aocount, m_almcount, m_loopcount;
    CButton m_btnInit;
    CComboBox m_cbLoopCount;

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    bool m_bHasLoopCount;
    CMainDlg* m_pMainDlg = nullptr;
};
