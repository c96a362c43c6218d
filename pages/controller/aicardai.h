// Page "板卡通道" (dialog 298) of the XB00 acquisition board (12 channels)
// and the GA00T board (4 channels, the rows of channels 5 to 12 hidden): the
// signal type of every channel.
#pragma once

#include "pages/controller/aicardpage.h"
#include "platform/combobox.h"
#include "platform/static.h"

class CAiCardAi : public CAiCardPage {
public:
    enum { IDD = 298 };
    static constexpr int kChannels = 12;
    // The channels' labels, channel 1's first, then the second and third rows' labels.
    enum { kFirstChannelLabel = 2018, kFirstRowLabel = kFirstChannelLabel + kChannels };

    CAiCardAi();
    ~CAiCardAi() override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_nSignalType[kChannels];
    CComboBox m_cbSignal[kChannels];
    CStatic m_stLabel[14];  // channel labels 2018 .. 2029, row labels 2030 and 2031

protected:
    int ChannelCount() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
