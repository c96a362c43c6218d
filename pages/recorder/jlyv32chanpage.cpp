/*
 * Describes a channel's record and its alarm levels once for pages that differ in channel count,
 * control ids, select offset and lists, which the constructor receives. DescribeExchange loops
 * over the channels and, inside each, over the alarm levels. The level selection carries only the
 * level's index, so the channel has to be selected before its levels.
 */
#include "pages/recorder/jlyv32chanpage.h"

#include "pages/common/itemlabel.h"
#include "pages/recorder/alarmlevels.h"
#include "pages/recorder/jlyv16aidlg.h"

// The level loop indexes the shared alarm field names with this class's own count, so the build
// stops if the two counts part.
static_assert(CJlyV32ChanPage::kLevels == kRecorderAlarmLevels);

const CListTable CJlyV32ChanPage::kAlarmFunctionList({"关闭", "开启"});
const CListTable CJlyV32ChanPage::kTotalisingList({"关", "开"});

// chans must not exceed kMaxChans, the size of the member arrays. The two lists are kept as
// references and the format as a bare pointer, so all three must outlive the page.
CJlyV32ChanPage::CJlyV32ChanPage(UINT idTemplate, int chans, int selectOffset, CV32ChanIds (*ids)(int c),
                                 const char* itemFormat, const CListTable& signalTypes, const CListTable& contacts)
    : CRegPage(idTemplate),
      m_nChans(chans),
      m_nSelectOffset(selectOffset),
      m_ids(ids),
      m_itemFormat(itemFormat),
      m_signalTypes(signalTypes),
      m_contacts(contacts) {
    m_nModelReg = 0;
    m_nModelMode = 1;
    m_lockButtons = {1087, 1022};
    m_bShowAfterFailedRead = true;
    // All seven slots are set, also those beyond m_nChans.
    for (int c = 0; c < kMaxChans; ++c) {
        m_SType[c] = -1;
        m_point[c] = 0;
        m_Low[c] = m_Range[c] = m_FilterK[c] = m_CutOff[c] = m_b[c] = m_k[c] = 0.0f;
        m_SumFlag[c] = -1;
        for (int k = 0; k < kLevels; ++k) {
            m_AlmFunc[c][k] = m_AlmNumber[c][k] = -1;
            m_AlmValue[c][k] = m_AlmDBand[c][k] = 0.0f;
        }
    }
}

BOOL CJlyV32ChanPage::OnInitDialog() {
    CRegPage::OnInitDialog();
    // The operator cannot choose the totalising switch: one nothing set yet goes out as "关"
    // rather than stopping every write.
    for (int c = 0; c < m_nChans; ++c)
        if (m_SumFlag[c] == -1) m_SumFlag[c] = 0;
    // Shows the switches changed just above, after the base class has set up the page.
    UpdateData(FALSE);
    return TRUE;
}

void CJlyV32ChanPage::DescribeExchange(CPagePlan& plan) {
    const int R = kChanSelReg;
    const int A = kAlmSelReg;
    plan.Loop(
        m_nChans,
        [&](CPagePlan& chan, int c) {
            const CV32ChanIds id = m_ids(c);
            const int n = m_nFirstChan + c + 1;
            auto label = [&](const char* name) { return ItemLabel(m_itemFormat, n, name); };
            // With first channel 7, column 2 and offset 0, the select register gets 9 while the
            // messages speak of channel 10.
            CRegBlock& w = chan.SelectWindow(R, 24, m_nFirstChan + c + m_nSelectOffset);
            // Text takes two bytes per register: the 13-byte tag fills 31 to 37 and the signal
            // type follows at 38; the 7-byte unit fills 39 to 42 and the decimals follow at 43.
            w.Text(R + 1, 13, m_ChanName[c], nullptr, label("位号"), id.tag).CutToWidth();
            w.List(R + 8, m_SType[c], nullptr, label("信号类型"), id.stype).Entries(m_signalTypes);
            w.Text(R + 9, 7, m_UnitName[c], nullptr, label("单位"), id.unit)
                .CutToWidth()
                .Entries(CJlyV16AiDlg::kResourceUnits);
            w.List(R + 13, m_point[c], nullptr, label("小数点"), id.point).Entries(kDecimalPointList);
            w.Float(R + 14, m_Low[c], nullptr, label("测量量程下限"), id.low);
            w.Float(R + 16, m_Range[c], nullptr, label("测量量程上限"), id.range);
            w.List(R + 18, m_SumFlag[c], nullptr, label("累积功能"), id.sum).Entries(kTotalisingList);
            // One decimal travels inside an integer: 12.5 goes out as 125, and the byte's maximum
            // of 255 sets the limit of 25.5.
            w.Scaled(R + 19, RegEnc::kByte, 1, m_FilterK[c], nullptr, label("滤波系数"), id.filter);
            w.Scaled(R + 20, RegEnc::kSWord, 1, m_CutOff[c], nullptr, label("小信号切除"), id.cutOff);
            w.Float(R + 21, m_k[c], nullptr, label("输入迁移比例"), id.shiftRatio);
            w.Float(R + 23, m_b[c], nullptr, label("输入迁移零点"), id.shiftZero);
            chan.Loop(
                kLevels,
                [&, c](CPagePlan& level, int k) {
                    const char* const* name = kAlarmLevelFieldNames[k];
                    // The registers run function 56, contact 57, value 58 and dead band 60, the
                    // last two being floats of two registers. The dialog shows the contact as the
                    // last row instead, so ids and registers do not run in the same order.
                    CRegBlock& a = level.SelectWindow(A, 6, k);
                    a.List(A + 1, m_AlmFunc[c][k], nullptr, label(name[0]), id.almFunc[k])
                        .Entries(kAlarmFunctionList);
                    a.List(A + 2, m_AlmNumber[c][k], nullptr, label(name[1]), id.almNumber[k]).Entries(m_contacts);
                    a.Float(A + 3, m_AlmValue[c][k], nullptr, label(name[2]), id.almValue[k]);
                    a.Float(A + 5, m_AlmDBand[c][k], nullptr, label(name[3]), id.almDBand[k]);
                },
                CPagePlan::kEndLoop);
        },
        CPagePlan::kStopAll);
}
