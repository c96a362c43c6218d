// Analog output page "模拟输出" (dialog 429) of the XT00 recorder: per output the
// input channel it follows (a channel code), its output type, range and a shift
// ratio and zero. Each output is reached through the output select register 80
// with registers 81 to 90 behind it.
#pragma once

#include "cfgfile/cfgreader.h"
#include "cfgfile/cfgwriter.h"
#include "cfgfile/tabsection.h"
#include "pages/common/listtable.h"
#include "pages/common/regpage.h"
#include "platform/combobox.h"

class CJlyXB00NAoDlg : public CRegPage {
public:
    enum { IDD = 429 };
    enum { kOutputs = 12, kSelReg = 80 };

    CJlyXB00NAoDlg();
    ~CJlyXB00NAoDlg() override;

    // Control ids of output o.
    static int ChanId(int o);
    static int TypeId(int o);
    static int LowId(int o);
    static int RangeId(int o);
    static int KId(int o);
    static int BId(int o);
    static int TitleId(int o) { return 1360 + o; }

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // "读取" and "写入": the model check, then the exchange with both buttons disabled.
    void OnRead() override;
    void OnWrite() override;
    // Outputs 1 to 12, one at a time; a read shows what arrived also after a failure. A write
    // takes the controls and refuses a channel text that is no channel code (but one a read left
    // beside a number that names no channel, which goes back as read), or any other value that
    // cannot go out, before any request.
    void ReadFromDevice();
    void WriteToDevice();

    // "[AO Config]". The channel texts are written cut to 7 bytes at a whole character.
    CTabSection DescribeAoSection();

    static const CListTable kOutputTypes;

    CString m_Chan[kOutputs];
    int m_Type[kOutputs];
    float m_Low[kOutputs];
    float m_Range[kOutputs];
    float m_k[kOutputs];
    float m_b[kOutputs];
    CComboBox m_cbChan[kOutputs];

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int m_nChanNum[kOutputs];  // register 81 of each output as it travels
};
