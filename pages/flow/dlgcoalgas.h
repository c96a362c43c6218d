// Gas-composition page "人工煤气组分" (dialog 322) of the NW00 and GK00 flow
// meters (model indices 20 and 28): 18 manufactured-gas components in
// volume percent, registers 159..194.
#pragma once

#include "pages/flow/gasmixpage.h"

class CDlgCoalGas : public CGasMixPage {
public:
    enum { IDD = 322 };
    static constexpr int kComponents = 18;

    CDlgCoalGas();
    ~CDlgCoalGas() override;

    // Name and formula of component i, as the page shows them.
    static const char* const kNames[kComponents][2];
    // The dialog template, its edits taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // The configuration file carries m_x in "[Coal Config]", key "x", one line per component.
    float m_x[kComponents] = {};
    float m_sum = 0.0f;
};
