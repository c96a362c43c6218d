// Gas-composition page "天然气组分" (dialog 318) of the GK30 natural-gas
// meter: 21 natural-gas components as mole fractions,
// registers 159..200; each write also sets register 201 to 1.
#pragma once

#include "pages/flow/gasmixpage.h"

class CDlgFluidGasX : public CGasMixPage {
public:
    enum { IDD = 318 };
    static constexpr int kComponents = 21;

    CDlgFluidGasX();
    ~CDlgFluidGasX() override;

    // Name and formula of component i, as the page shows them.
    static const char* const kNames[kComponents][2];
    // The dialog template, its edits taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // The configuration file carries m_x in "[Coal Config]", key "x", one line per component.
    float m_x[kComponents] = {};
    float m_sum = 0.0f;
};
