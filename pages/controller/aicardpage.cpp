/*
 * Describes one list field per channel, from which the base class reads, checks and writes the
 * signal types. The derived page supplies the array and the channel count.
 */
#include "pages/controller/aicardpage.h"

#include "pages/common/itemlabel.h"

// Button 1023 runs the inherited OnWrite; the chained base map still handles 1087 and 1022.
BEGIN_MESSAGE_MAP(CAiCardPage, CRegPage)
    ON_BN_CLICKED(1023, &CAiCardPage::OnWrite)
END_MESSAGE_MAP()

CAiCardPage::CAiCardPage(UINT idTemplate, int* signal) : CRegPage(idTemplate), m_pSignal(signal) {
    m_nModelReg = 50;
    m_nModelMode = 1;
    m_bShowAfterFailedRead = false;
}

void CAiCardPage::DescribeExchange(CPagePlan& plan) {
    const int n = ChannelCount();
    // With 12 channels the block spans registers 30 to 41.
    CRegBlock& b = plan.Block(kFirstRegister, n);
    for (int c = 0; c < n; ++c)
        b.List(kFirstRegister + c, m_pSignal[c], nullptr, ItemLabel("通道%d", c + 1, "信号类型"), SignalCombo(c))
            .Entries(kAiCardSignalTypeList);
}

// The position of an entry is its code on the board, so reordering or inserting entries changes
// what stored values mean.
const CListTable kAiCardSignalTypeList({"B",      "S",      "K",       "E",       "T",      "J",       "R",
                                        "N",      "F",      "Wre3-25", "Wre5-26", "Cu50",   "Cu53",    "Cu100",
                                        "Pt100",  "BA1",    "BA2",     "0-400Ω",  "0-20mV", "0-100mV", "±20mV",
                                        "±100mV", "0-20mA", "0-10mA",  "4-20mA",  "0-5V",   "1-5V",    "±5V",
                                        "0-10V",  "√0-10mA", "√4-20mA", "√0-5V",  "√1-5V",  "无"});
