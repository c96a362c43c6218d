#include "pages/controller/aicardai.h"

#include "core/types/typerow.h"
#include "platform/ddx.h"

namespace {
constexpr int kFirstLabel = CAiCardAi::kFirstChannelLabel;
}  // namespace

CAiCardAi::CAiCardAi() : CAiCardPage(IDD, m_nSignalType) {
    UseTemplate(&Template);
    for (int& s : m_nSignalType) s = -1;
}

CAiCardAi::~CAiCardAi() = default;

// A board with fewer channels uses the first rows; without a type, all twelve.
int CAiCardAi::ChannelCount() const {
    const int channels = Type().counts.channels;
    return channels > 0 && channels < kChannels ? channels : kChannels;
}

void CAiCardAi::DoDataExchange(CDataExchange* pDX) {
    for (int c = 0; c < kChannels; ++c) DDX_Control(pDX, SignalCombo(c), m_cbSignal[c]);
    for (int k = 0; k < 14; ++k) DDX_Control(pDX, kFirstLabel + k, m_stLabel[k]);
    CAiCardPage::DoDataExchange(pDX);
}

BOOL CAiCardAi::OnInitDialog() {
    CAiCardPage::OnInitDialog();
    if (const int channels = ChannelCount(); channels < kChannels) {
        // Only the rows in use: the labels of the first row of four stay.
        for (int c = channels; c < kChannels; ++c) m_cbSignal[c].ShowWindow(SW_HIDE);
        for (int k = channels; k < 14; ++k) m_stLabel[k].ShowWindow(SW_HIDE);
    }
    UpdateData(FALSE);
    return TRUE;
}
