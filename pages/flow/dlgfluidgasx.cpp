/*
 * Gives the shared gas-mixture page its 21 natural-gas components, their names and their storage.
 */
#include "pages/flow/dlgfluidgasx.h"


const char* const CDlgFluidGasX::kNames[kComponents][2] = {
    {"甲烷", "CH4"},       {"氮气", "N2"},        {"二氧化碳", "CO2"},  {"乙烷", "C2H6"},     {"丙烷", "C3H8"},
    {"水", "H2O"},         {"硫化氢", "H2S"},     {"氢气", "H2"},       {"一氧化碳", "CO"},   {"氧气", "O2"},
    {"异丁烷", "i-C4H10"}, {"正丁烷", "n-C4H10"}, {"异戊烷", "i-C5H12"}, {"正戊烷", "n-C5H12"}, {"己烷", "C6H14"},
    {"庚烷", "C7H16"},     {"辛烷", "C8H18"},     {"壬烷", "C9H20"},    {"癸烷", "C10H22"},   {"氦气", "He"},
    {"氩气", "Ar"}};

// The 21 floats take 42 registers, 159..200, so 201, the register set to 1 with each write,
// follows directly behind them.
CDlgFluidGasX::CDlgFluidGasX() : CGasMixPage(IDD, m_x, m_sum, kComponents, kNames, 201) {
    UseTemplate(&Template);
}

CDlgFluidGasX::~CDlgFluidGasX() = default;
