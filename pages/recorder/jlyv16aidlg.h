// Input page "输入组态" (dialog 300) of the V16 and ultra-thin recorders: one
// group of up to six analog input channels in six columns. Each channel is
// reached through the channel select register, and its four alarm levels
// through the alarm select register behind it. The sheet holds ten of these
// pages; "拷贝" marks this page as the copy source and "粘帖" copies the
// source's channels into this page's columns.
#pragma once

#include "pages/common/listtable.h"
#include "pages/common/regpage.h"
#include "platform/combobox.h"

class CJlyV16AiDlg : public CRegPage {
public:
    enum { IDD = 300 };
    enum { kColumns = 6, kLevels = 4 };

    // Control ids: base + column (alarm rows: base + 10 x level + column).
    enum {
        kTitleId = 1100,
        kTagId = 1110,
        kSTypeId = 1120,
        kUnitId = 1130,
        kPointId = 1140,
        kLowId = 1150,
        kRangeId = 1160,
        kFilterId = 1170,
        kCutOffId = 1180,
        kPercentId = 1190,
        kSumId = 1200,
        kShiftZeroId = 1210,
        kShiftRatioId = 1220,
        kAlmFuncId = 1300,
        kAlmValueId = 1340,
        kAlmDBandId = 1380,
        kAlmNumberId = 1420,
        kCopyId = 1033,
        kPasteId = 1495,
    };

    CJlyV16AiDlg();
    ~CJlyV16AiDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);
    void DescribeFile(CPagePlan& plan) override;

    // "读取" and "写入": the model check, then the exchange with both buttons disabled.
    void OnRead() override;
    void OnWrite() override;
    // The exchanges themselves. A read shows what arrived also after a failure; a write takes
    // the controls first and refuses what cannot go out before any request.
    void ReadFromDevice();
    void WriteToDevice();
    void OnCopy();
    void OnPaste();

    // The lists a type's channels offer (the template holds the standard ones).
    static const CListTable& SignalTypeList(const TypeRow& type);
    static const CListTable& UnitList(const TypeRow& type);
    static const CListTable kResourceSignalTypes;  // 34 entries
    static const CListTable kResourceUnits;        // 48 entries
    // Channel select register of a type (the alarm-level select follows it).
    static int ChanSelRegOf(const TypeRow& type);

    // Given by the sheet when its window starts, before the page is first shown.
    int m_nFirstChan;           // instrument channel of the first column, 0-based
    int m_nChanCount;           // columns in use, 1 to 6; the others are disabled
    int m_nDoCount;             // relay outputs offered as alarm contacts
    CString m_strChanLabel[6];  // column titles

    int m_nChanSelReg = 14;  // set by OnInitDialog by type
    int m_nAlmSelReg = 35;

    CString m_ChanName[kColumns];  // at most 8 bytes on the instrument
    int m_SType[kColumns];
    CString m_UnitName[kColumns];  // at most 6 bytes on the instrument
    int m_point[kColumns];
    float m_Range[kColumns];
    float m_Low[kColumns];
    int m_SumFlag[kColumns];
    float m_FilterK[kColumns];  // one decimal, 0.0 to 25.5
    float m_CutOff[kColumns];   // percent, one decimal
    float m_k[kColumns];
    float m_b[kColumns];
    int m_AlmFunc[kColumns][kLevels];  // levels: low-low, low, high, high-high
    int m_AlmNumber[kColumns][kLevels];
    float m_AlmValue[kColumns][kLevels];
    float m_AlmDBand[kColumns][kLevels];

    CComboBox m_cbSType[kColumns];
    CComboBox m_cbUnit[kColumns];
    CComboBox m_cbAlmNumber[kColumns][kLevels];

    DECLARE_MESSAGE_MAP()

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // Columns 0 .. columns - 1.
    void DescribeColumns(CPagePlan& plan, int columns);
    // A field's label in messages: the column's title as it reads then, and the name.
    CItemLabel Titled(int column, const char* name) const { return CItemLabel(&m_strChanLabel[column], name); }
};
