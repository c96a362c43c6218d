// Initialisation page "初始化" of the rail-mount instruments: whether the
// instrument records, exports to USB, communicates and has Ethernet, and its
// counts of analog inputs and outputs, alarm outputs and control loops, sent in
// one frame under the long read time-out of the instrument's set-up.
#pragma once

#include "pages/common/listtable.h"
#include "pages/common/pagetemplate.h"
#include "pages/init/initsender.h"
#include "platform/button.h"
#include "platform/combobox.h"
#include "platform/propertypage.h"

class CInitValues;
class CMainDlg;

class CBqInitPage : public CPropertyPage {
public:
    enum { kInitButton = 1089, kLoopCount = 2005 };
    enum {
        kRecordList = 1099,
        kUsbList = 1101,
        kCommList = 2008,
        kEthernetList = 2007,
        kAiCountList = 2006,
        kAoCountList = 1105,
        kAlarmCountList = 1106,
    };
    static constexpr DWORD kInitTimeoutMs = 36000;

    struct Defaults {
        int rec, usb, comm, eth, ai, ao, alm, loop;
    };
    // The highest count each count list offers ("无", "1" .. top); loop 0: no loop list (2005).
    struct Tops {
        int ai, ao, alm, loop;
    };
    CBqInitPage(UINT idTemplate, const Defaults& d, const Tops& tops);

    // The page's template from its lists; recordFixed: the record list is disabled.
    static DlgTemplate Template(const CPageFields& f, bool recordFixed);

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
    // Registers the page's dialog template unless one of its id is registered: maker makes it
    // from the lists DescribeValues gives.
    void UseTemplate(PageTemplateMaker maker);

private:
    void DescribeValues(CInitValues& v);

    CListTable m_aiCounts, m_aoCounts, m_almCounts, m_loopCounts;
    bool m_bHasLoopCount;
    CMainDlg* m_pMainDlg = nullptr;
};
