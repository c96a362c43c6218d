// Base of the gas-composition pages of the LCD flow meters: N components,
// float pairs from register 159 (component i in 159 + 2i), read in one
// request and written in two, from 159 and from 179. Values go out as they
// stand (nothing normalised, no range); only a non-finite one is refused.
// "成分总和" (1251) adds the components up on the page, sending nothing.
#pragma once

#include <vector>

#include "pages/flow/flowpage.h"

class CGasMixPage : public CFlowPage {
public:
    static constexpr int kFirstReg = 159;
    static constexpr int kFirstCtrl = 1523;
    static constexpr int kSumCtrl = 1544;
    static constexpr int kSumButton = 1251;

    void DescribeExchange(CPagePlan& plan) override;

    int Components() const { return m_nComponents; }
    // Label of component i: its name and formula ("氮气N2").
    const char* Label(int i) const { return m_labels[static_cast<size_t>(i)].GetString(); }

    void OnComponentSum();

    DECLARE_MESSAGE_MAP()

protected:
    // x: the page's n components; names: their names and formulas; tail: a register after the last component
    // written with the value 1 (0: none).
    CGasMixPage(UINT idTemplate, float* x, float& sum, int n, const char* const (*names)[2], int tail);

private:
    float* m_px;
    float& m_sum;
    int m_nComponents;
    std::vector<CString> m_labels;
    int m_nTailReg;
};
