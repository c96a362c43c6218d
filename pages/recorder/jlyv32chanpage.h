// Channel records of the large recorder's input and digital-input pages:
// per channel its tag, signal type, unit, decimals, range, filter, cut-off,
// totalising switch and input shift, and four alarm levels. A channel is
// chosen through select register 30 (registers 31-54 behind it), an alarm
// level through select register 55 (56-61). Reading: a failed channel
// exchange ends the read, a failed alarm level ends that channel's alarms;
// the controls show what arrived in every case. Writing: a failed channel
// ends the write, a failed alarm level that channel's alarms.
#pragma once

#include "pages/common/listtable.h"
#include "pages/common/regpage.h"
#include "platform/dlgtemplate.h"

class CPageFields;

// Control ids of one channel (alarm rows by level: low-low, low, high, high-high).
struct CV32ChanIds {
    int tag, stype, unit, point, low, range, filter, cutOff, sum, shiftZero, shiftRatio;
    int almFunc[4], almValue[4], almDBand[4], almNumber[4];
};

class CJlyV32ChanPage : public CRegPage {
public:
    enum { kMaxChans = 7, kLevels = 4 };
    enum { kChanSelReg = 30, kAlmSelReg = 55 };

    static const CListTable kAlarmFunctionList;  // "关闭", "开启"
    static const CListTable kTotalisingList;     // "关", "开"

    void DescribeExchange(CPagePlan& plan) override;

    int m_nFirstChan = 0;  // instrument channel of the first column, 0-based
    CString m_ChanName[kMaxChans];  // 13 bytes on the instrument
    int m_SType[kMaxChans];
    CString m_UnitName[kMaxChans];  // 7 bytes on the instrument
    int m_point[kMaxChans];
    float m_Low[kMaxChans];
    float m_Range[kMaxChans];
    float m_FilterK[kMaxChans];  // one decimal, 0.0 to 25.5
    float m_CutOff[kMaxChans];   // percent, one decimal
    int m_SumFlag[kMaxChans];
    float m_b[kMaxChans];
    float m_k[kMaxChans];
    int m_AlmFunc[kMaxChans][kLevels];
    float m_AlmValue[kMaxChans][kLevels];
    float m_AlmDBand[kMaxChans][kLevels];
    int m_AlmNumber[kMaxChans][kLevels];

protected:
    // What the pages' templates differ in: one column per channel, the record's rows, the alarm
    // rows in a group box "报警参数", "读取" and "写入".
    struct Grid {
        const char* caption;
        int chans;
        CV32ChanIds (*ids)(int c);
        int titleId;     // first column head's id (IDC_STATIC for fixed heads)
        bool copyPaste;  // "拷贝" and "粘帖" beside the exchange buttons
    };
    static DlgTemplate GridTemplate(const CPageFields& f, const Grid& grid);

    // chans columns; the instrument tells the channels apart by m_nFirstChan + c + selectOffset.
    // signalTypes and contacts: the entries of the signal-type and alarm-contact lists.
    CJlyV32ChanPage(UINT idTemplate, int chans, int selectOffset, CV32ChanIds (*ids)(int c), const char* itemFormat,
                    const CListTable& signalTypes, const CListTable& contacts);
    BOOL OnInitDialog() override;

private:
    int m_nChans;
    int m_nSelectOffset;
    CV32ChanIds (*m_ids)(int c);
    const char* m_itemFormat;  // names a column in messages ("通道%d")
    const CListTable& m_signalTypes;
    const CListTable& m_contacts;
};
