#include "pages/controller/aicardai.h"

#include "platform/ddx.h"
#include "resources/pagetemplates.h"

namespace {
constexpr int kFirstLabel = 2018;
constexpr int kSmallBoardChannels = 4;
}  // namespace

CAiCardAi::CAiCardAi() : CAiCardPage(IDD, m_nSignalType) {
    EnsurePageTemplate(IDD, &AiCardAiTemplate);
    for (int& s : m_nSignalType) s = -1;
}

CAiCardAi::~CAiCardAi() = default;

int CAiCardAi::ChannelCount() const { return ModelIndex() == kSmallBoardModel ? kSmallBoardChannels : kChannels; }

void CAiCardAi::DoDataExchange(CDataExchange* pDX) {
    for (int c = 0; c < kChannels; ++c) DDX_Control(pDX, SignalCombo(c), m_cbSignal[c]);
    for (int k = 0; k < 14; ++k) DDX_Control(pDX, kFirstLabel + k, m_stLabel[k]);
    CAiCardPage::DoDataExchange(pDX);
}

BOOL CAiCardAi::OnInitDialog() {
    CAiCardPage::OnInitDialog();
    if (ModelIndex() == kSmallBoardModel) {
        // Only the first row of four channels: its labels stay.
        for (int c = kSmallBoardChannels; c < kChannels; ++c) m_cbSignal[c].ShowWindow(SW_HIDE);
        for (int k = kSmallBoardChannels; k < 14; ++k) m_stLabel[k].ShowWindow(SW_HIDE);
    }
    UpdateData(FALSE);
    return TRUE;
}
