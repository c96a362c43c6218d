// Output page "模拟输出" (dialog 371) of the ZD00 large recorder: fourteen
// retransmission outputs, each with the input channel it carries, its
// output type, range and trim. Output o is chosen through select register
// 70 with registers 71-80 behind it; a failed request ends the exchange and
// a read shows what arrived. The configuration file carries the members in
// its "[AO Config]" section.
#pragma once

#include "cfgfile/kvlayout.h"
#include "pages/common/listtable.h"
#include "pages/common/regpage.h"

class CJlyV32AoDlg : public CRegPage {
public:
    enum { IDD = 371 };
    enum { kOutputs = 14, kSelReg = 70, kChannels = 98 };

    CJlyV32AoDlg();
    ~CJlyV32AoDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // "[AO Config]": eighteen blocks, the fourteen outputs and four that carry none.
    void DescribeAoSection(CKvLayout& layout);

    // Control ids of output o (0-based): input channel, type, low, high, ratio, zero.
    struct RowIds {
        int channel, type, low, range, k, b;
    };
    static RowIds IdsOf(int o);
    static const CListTable kOutputTypes;  // "无", "0～10mA" .. "0～10V"
    static std::vector<CString> ChannelItems();  // "通道1" .. "通道98"

    int m_Channel[kOutputs];  // 0-based input channel
    int m_Type[kOutputs];
    float m_Low[kOutputs];
    float m_Range[kOutputs];
    float m_k[kOutputs];
    float m_b[kOutputs];
};
