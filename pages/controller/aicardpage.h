// The channel page of an acquisition board: the signal type of every input
// channel, one register per channel from register 30 (low byte = the entry
// of the signal-type list), all channels read and written with one request
// each way. The model check compares the low byte of register 50. "写入" is
// control 1023. A failed read leaves the page as it was.
#pragma once

#include "pages/common/listtable.h"
#include "pages/common/regpage.h"
#include "platform/dlgtemplate.h"

class CAiCardPage : public CRegPage {
public:
    static constexpr int kMaxChannels = 14;
    static constexpr int kFirstRegister = 30;

    // Combo of channel c (0-based): rows of four channels, 1253 + row + 4 x column.
    static int SignalCombo(int c) { return 1253 + c / 4 + 4 * (c % 4); }

    void DescribeExchange(CPagePlan& plan) override;

    // The template's rows of four channels: a line of labels "通道1" .. with the ids labelId(c),
    // above a line of the channels' lists with the row label "信号类型" (id rowLabelId(row)).
    static void Rows(DlgTemplate& t, const CPageFields& f, int channels, int (*labelId)(int channel),
                     int (*rowLabelId)(int row));

    DECLARE_MESSAGE_MAP()

protected:
    // signal: the page's member, one element per channel.
    CAiCardPage(UINT idTemplate, int* signal);
    // Channels the instrument on the line has.
    virtual int ChannelCount() const = 0;

private:
    int* m_pSignal;
};

// The 34 signal types, "B" to "无" (entry = the board's code).
extern const CListTable kAiCardSignalTypeList;
