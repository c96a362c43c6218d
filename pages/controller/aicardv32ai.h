// Page "板卡通道" (dialog 387) of the ZC00 acquisition board (model index
// 40): the signal type of its 14 channels.
#pragma once

#include "pages/controller/aicardpage.h"

class CAiCardV32Ai : public CAiCardPage {
public:
    enum { IDD = 387 };
    static constexpr int kChannels = 14;

    CAiCardV32Ai();
    ~CAiCardV32Ai() override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_nSignalType[kChannels];

protected:
    int ChannelCount() const override { return kChannels; }
};
