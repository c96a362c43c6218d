// Analog output page "模拟输出" (dialog 314) of the V16 and ultra-thin
// recorders (model indices 32-39, 44-52, 56): per output its source (an
// input channel, an instantaneous flow or heat, or a control loop), its
// output type, its range and a shift ratio and zero. Each output is reached
// through the output select register S (42, or 200 on the XR00F and the
// ultra-thin recorders) with its ten registers behind it. The page also
// owns the "[AO Config]" file section, which always holds twelve outputs.
#pragma once

#include <vector>

#include "cfgfile/cfgreader.h"
#include "cfgfile/cfgwriter.h"
#include "cfgfile/kvlayout.h"
#include "pages/common/listtable.h"
#include "pages/common/regpage.h"
#include "platform/combobox.h"

class CJlyV16AoDlg : public CRegPage {
public:
    enum { IDD = 314 };
    enum { kOutputs = 12 };

    // Control ids: base + output index.
    enum {
        kTitleId = 1590,
        kChannelId = 1610,
        kTypeId = 1630,
        kLowId = 1650,
        kRangeId = 1670,
        kKId = 1690,
        kBId = 1710,
    };

    CJlyV16AoDlg();
    ~CJlyV16AoDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);
    void DescribeFile(CPagePlan& plan) override;

    // "读取" and "写入": the model check, then the exchange with both buttons disabled.
    void OnRead() override;
    void OnWrite() override;
    // Outputs 1 .. m_nAoCount, one at a time. A read shows what arrived also after a failure;
    // a write takes the controls first and refuses what cannot go out before any request.
    void ReadFromDevice();
    void WriteToDevice();

    // "[AO Config]" of a file, twelve blocks; a value must fit.
    void DescribeAoSection(CKvLayout& layout);
    // The section with outputs 1 .. outputs only (the ultra-thin recorders' files).
    void DescribeAoSection(CKvLayout& layout, int outputs);

    // The source entries a type offers, in code order (the template's list for a type without
    // these pages), and how many rows take them.
    static std::vector<CString> SourceListOf(const TypeRow& type);
    static int SourceRowsOf(const TypeRow& type);
    static int SelRegOf(const TypeRow& type);
    static const CListTable kOutputTypes;
    static const CListTable kResourceSources;  // "通道1" .. "通道60"

    int m_nSelReg = 42;   // set by OnInitDialog by type
    int m_nAoCount = 0;   // set by OnInitDialog by type
    int m_Channel[kOutputs];
    int m_Type[kOutputs];
    float m_Low[kOutputs];
    float m_Range[kOutputs];
    float m_k[kOutputs];
    float m_b[kOutputs];
    CComboBox m_cbChannel[kOutputs];

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int OutputsInUse() const;
    // Outputs 0 .. outputs - 1.
    void DescribeOutputs(CPagePlan& plan, int outputs);
    // The fields of output o in its window behind register sel.
    void DescribeOutput(CRegBlock& w, int sel, int o);
};
