// Option-set page "初始化" (dialog 431) of the XT00 recorder: its functions,
// memory, channel counts, OEM type and vendor name, read from the instrument
// ("读取", which shows its MAC address too) and written in one frame
// ("初始化", after the model check of a fresh read). The order-code mode only
// locks the lists: both modes send the lists as they stand.
#pragma once

#include "pages/init/orderinitpage.h"

class CJlyXB00NInitDlg : public COrderInitPage {
public:
    enum { IDD = 431 };
    enum { kOrderCodeEdit = 1691, kRead = 1087, kVendor = 1692, kFirstMac = 1515 };
    enum { kOptionCount = 17, kReplyLength = 94, kVendorBytes = 64 };
    // The option lists after the recorders' own (CRecorderInitLists).
    enum {
        kEthernetList = 1103,
        kWifiList = 1111,
        k4gList = 1112,
        kCloudList = 1113,
        kCustomScreenList = 1108,
        kMemoryList = 1105,
        kAiCountList = 1104,
        kDiCountList = 1109,
        kCustomCountList = 2061,
        kAlarmCountList = 1110,
        kAoCountList = 2060,
        kOemTypeList = 1106,
    };
    static constexpr DWORD kInitTimeoutMs = 36000;

    CJlyXB00NInitDlg();
    ~CJlyXB00NInitDlg() override;
    static DlgTemplate Template(const CPageFields& f);

    void OnRead();
    void OnSelCustomScreenChanged();
    void OnSelAiCountChanged();
    void OnSelDiCountChanged();

    // Reads the option set into buf (kReplyLength bytes and the check behind them): false when
    // the exchange fails, the instrument refuses (its status shown) or the model does not match.
    bool ReadOptionSet(BYTE* buf);

    int m_nComm = 1;
    int m_nRecord = 1;
    int m_nSdCard = 1;
    int m_nUsb = 1;
    int m_nPrint = 0;
    int m_nEthernet = 1;
    int m_nWifi = 0;
    int m_n4g = 0;
    int m_nCloud = 0;
    int m_nCustomScreen = 0;
    int m_nMemory = 0;
    int m_nAiCount = 32;
    int m_nDiCount = 0;
    int m_nCustomCount = 0;
    int m_nAlarmCount = 12;
    int m_nAoCount = 0;
    int m_nOemType = 0;
    CString m_strMac[6];
    CString m_strVendor;
    CComboBox m_cbOption[kOptionCount];
    CEdit m_editVendor;

    DECLARE_MESSAGE_MAP()

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void DescribeGrammar(COrderGrammar&) override {}
    void DescribeValues(CInitValues& v) override;
    bool FunctionListEnabled(int ctrl) const override;
    void Send() override;

private:
    int* Option(int i);
    void ShowCurrentMode();
    int m_nEthernetEntry = 0;  // the Ethernet list shows its one entry; the member is not bound to it
};
