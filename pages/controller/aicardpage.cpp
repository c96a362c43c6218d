#include "pages/controller/aicardpage.h"

#include "pages/common/itemlabel.h"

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
    CRegBlock& b = plan.Block(kFirstRegister, n);
    for (int c = 0; c < n; ++c)
        b.List(kFirstRegister + c, m_pSignal[c], nullptr, ItemLabel("通道%d", c + 1, "信号类型"), SignalCombo(c));
}

const CListTable kAiCardSignalTypeList({"B",      "S",      "K",       "E",       "T",      "J",       "R",
                                        "N",      "F",      "Wre3-25", "Wre5-26", "Cu50",   "Cu53",    "Cu100",
                                        "Pt100",  "BA1",    "BA2",     "0-400Ω",  "0-20mV", "0-100mV", "±20mV",
                                        "±100mV", "0-20mA", "0-10mA",  "4-20mA",  "0-5V",   "1-5V",    "±5V",
                                        "0-10V",  "√0-10mA", "√4-20mA", "√0-5V",  "√1-5V",  "无"});

void AiCardRows(DlgTemplate& t, int channels, int (*labelId)(int), int (*rowLabelId)(int)) {
    constexpr int kLeft = 7, kRowLabel = 40, kColumn = 64, kRowHeight = 30;
    const int rows = (channels + 3) / 4;
    for (int row = 0; row < rows; ++row) {
        const int y = 7 + kRowHeight * row;
        t.controls.push_back(Label("信号类型", rowLabelId(row)).At(kLeft, y + 12, kRowLabel, 8));
        for (int col = 0; col < 4 && 4 * row + col < channels; ++col) {
            const int c = 4 * row + col;
            const int x = kLeft + kRowLabel + 4 + kColumn * col;
            t.controls.push_back(Label(CString::Formatted("通道%d", c + 1), labelId(c)).At(x, y, kColumn - 4, 8));
            t.controls.push_back(DropList(CAiCardPage::SignalCombo(c), kAiCardSignalTypeList.Items())
                                     .At(x, y + 10, kColumn - 4, 100));
        }
    }
    t.cx = kLeft + kRowLabel + 4 + 4 * kColumn + 7;
    t.cy = 7 + kRowHeight * rows + 4;
}
