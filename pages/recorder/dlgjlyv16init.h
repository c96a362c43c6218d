// Initialisation page "初始化" (dialog 316) of the V16 and VH instruments, the
// ZD00 large recorder and the Ethernet PID board: the optional functions, the
// counts of analog inputs, flow channels, control loops and digital channels,
// the memory size and the OEM vendor name in one frame, from the order code of
// the recorder, regulator or flow family ("DUZ-XD…", "DUZ-XR…", "DUZ-XF…",
// "DUZ-XP…") or from the lists; and the instrument's MAC address, read and
// written.
#pragma once

#include "pages/init/orderinitpage.h"

struct OrderFacts;

class CDlgJlyV16Init : public COrderInitPage {
public:
    enum { IDD = 316 };
    enum { kOrderCodeEdit = 1691, kRead = 1087, kWrite = 1022, kOemName = 1692, kFirstMac = 1515 };
    // The lists after the recorders' own (CRecorderInitLists).
    enum {
        kEthernetList = 1103,
        kAiCountList = 1104,
        kMemoryList = 1105,
        kFlowCountList = 1106,
        kLoopCountList = 1107,
        kAoList = 1108,
        kDigitalCountList = 1109,
    };
    static constexpr int kOemBytes = 63;
    static constexpr int kOptionBytes = 75;

    CDlgJlyV16Init();
    ~CDlgJlyV16Init() override;
    static DlgTemplate Template(const CPageFields& f);

    void OnRead();
    void OnWrite();

    CComboBox m_cbAiCount, m_cbLoopCount, m_cbFlowCount, m_cbDigitalCount;
    CComboBox m_cbComm, m_cbRecord, m_cbSd, m_cbUsb, m_cbPrint, m_cbEthernet, m_cbMemory, m_cbAo;
    int m_nComm = 1;
    int m_nEthernet = 0;
    int m_nPrint = 0;
    int m_nRecord = 1;
    int m_nSd = 1;
    int m_nUsb = 1;
    int m_nAo = 1;
    int m_nMemory = 3;
    // Entries of the count lists (count minus 1; digital: the count); -1: the type has none.
    int m_nAiIndex = -1;
    int m_nFlowIndex = -1;
    int m_nLoopIndex = -1;
    int m_nDigital = -1;
    CString m_strMac1, m_strMac2, m_strMac3, m_strMac4, m_strMac5, m_strMac6;
    CString m_strOemName;

    // The 75 option bytes of the initialisation frame, as the members stand.
    std::vector<BYTE> OptionBytes() const;

    DECLARE_MESSAGE_MAP()

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void DescribeGrammar(COrderGrammar& g) override;
    void DescribeValues(CInitValues& v) override;
    bool FunctionListEnabled(int ctrl) const override;
    void Send() override;

private:
    const OrderFacts& Order() const;
    // The lists the type starts with: analog inputs, flows and loops offered.
    int InputsOffered() const;
    int FlowsOffered() const;
    int LoopsOffered() const;
    bool HasFlowCount() const;
    bool HasLoopCount() const;
    CString* Mac(int i);
};
