/*
 * Exchanges the gas components as consecutive floats and totals them on request. The values and
 * the total belong to the derived page and are reached through a pointer and a reference, so they
 * must live as long as this object.
 */
#include "pages/flow/gasmixpage.h"

BEGIN_MESSAGE_MAP(CGasMixPage, CFlowPage)
    ON_BN_CLICKED(CGasMixPage::kSumButton, &CGasMixPage::OnComponentSum)
END_MESSAGE_MAP()

CGasMixPage::CGasMixPage(UINT idTemplate, float* x, float& sum, int n, const char* const (*names)[2], int tail)
    : CFlowPage(idTemplate, 1023), m_px(x), m_sum(sum), m_nComponents(n), m_nTailReg(tail) {
    // Label hands out pointers into these strings, so the vector must not change after
    // construction.
    for (int i = 0; i < n; ++i) m_labels.push_back(CString(names[i][0]) + names[i][1]);
}

void CGasMixPage::DescribeExchange(CPagePlan& plan) {
    constexpr int kSecondReg = 179;  // the second write starts at component 10
    // Component 10 sits at 159 + 20 = 179, where the second write begins.
    const int last = kFirstReg + 2 * m_nComponents;  // one past the last component's registers
    CRegBlock* first = nullptr;
    CRegBlock* second = nullptr;
    if (plan.IsRead()) {
        first = second = &plan.Block(kFirstReg, last - kFirstReg);
    } else {
        first = &plan.Block(kFirstReg, kSecondReg - kFirstReg);
        // Without a tail register this length is positive only for more than ten components.
        second = &plan.Block(kSecondReg, (m_nTailReg ? m_nTailReg + 1 : last) - kSecondReg);
        if (m_nTailReg) second->Const(m_nTailReg, 1);
    }
    for (int i = 0; i < m_nComponents; ++i) {
        const int reg = kFirstReg + 2 * i;
        (reg < kSecondReg ? *first : *second).Float(reg, m_px[i], "x", Label(i), kFirstCtrl + i).Finite();
    }
    plan.Unsent().Float(0, m_sum, nullptr, "成分总和", kSumCtrl);  // shown, never sent
}

void CGasMixPage::OnComponentSum() {
    // Input that cannot be converted ends the method here and leaves the old total.
    if (!UpdateData(TRUE)) return;
    float sum = 0.0f;
    for (int i = 0; i < m_nComponents; ++i) sum += m_px[i];
    m_sum = sum;
    UpdateData(FALSE);
}
