/*
 * Gives the shared gas-mixture page its 18 manufactured-gas components, their names and their
 * storage.
 */
#include "pages/flow/dlgcoalgas.h"


const char* const CDlgCoalGas::kNames[kComponents][2] = {
    {"空气", ""},       {"氮气", "N2"},   {"氧气", "O2"},    {"氦气", "He"},    {"氢气", "H2"},    {"氩气", "Ar"},
    {"一氧化碳", "CO"}, {"二氧化碳", "CO2"}, {"硫化氢", "H2S"}, {"氨气", "NH3"},  {"甲烷", "CH4"},   {"乙烷", "C2H6"},
    {"丙烷", "C3H8"},   {"丁烷", "C4H10"}, {"乙烯", "C2H4"},  {"丙烯", "C3H6"},  {"丁烯", "C4H8"},  {"乙炔", "C2H2"}};

// m_x and m_sum are initialised only after the base constructor returns, so values stored there by
// it would be overwritten.
CDlgCoalGas::CDlgCoalGas() : CGasMixPage(IDD, m_x, m_sum, kComponents, kNames, 0) {
    UseTemplate(&Template);
}

CDlgCoalGas::~CDlgCoalGas() = default;
