// Base of the compensation pages "补偿参数" of the LCD flow, heat and gas
// meters: from the first register the compensation model (fluid and signal
// packed into one code), the atmospheric pressure, the small-signal cut-off
// and the flow coefficients K0..K8; then the page's fluid data; then the
// automatic calculation: its switch, four operating values and the result,
// which is read and never written. Model id in register 39.
#pragma once

#include <initializer_list>

#include "pages/common/regpage.h"
#include "platform/dlgtemplate.h"

class CListTable;
class CPageFields;

class CLcdFlowCompPage : public CRegPage {
public:
    struct Layout {
        int first;          // the model code's register
        int calcReg;        // the automatic-calculation switch's register
        bool sevenFluids;   // model code s x 7 + f (the flow meter); else s + 1
        int writeSplit;     // a write's second request starts here (0: one request)
    };
    static constexpr int kKCtrl[9] = {1344, 1334, 1335, 1336, 1337, 1340, 1341, 1342, 1343};
    enum Control {
        kSignal = 1357,
        kFluid = 1358,
        kAtmPress = 1350,
        kCutoff = 1349,
        kAutoCalc = 1356,
        kInstFlow = 1354,
        kWorkFlow = 1353,
        kWorkTemp = 1347,
        kWorkPress = 1348,
        kCalcResult = 1355,
    };

    void DescribeExchange(CPagePlan& plan) override;

    // The template of a compensation page, fluidData: the controls of its fluid data, top to
    // bottom (lcdflowcomppage_rc.cpp).
    static DlgTemplate CompTemplate(const CPageFields& f, std::initializer_list<int> fluidData);

    // The model code of fluid f and signal s, and back.
    int ModelCode(int fluid, int signal) const;
    void SplitModelCode(int code, int& fluid, int& signal) const;

    int m_fluid = -1;
    int m_signal = -1;
    float m_atmpress = 0.0f;
    float m_cutoff = 0.0f;
    float m_flowk[9] = {};
    int m_autocalc = -1;
    float m_instflow = 0.0f;
    float m_workflow = 0.0f;
    float m_worktemp = 0.0f;
    float m_workpress = 0.0f;
    float m_calcresult = 0.0f;

protected:
    // signals and fluids: the entries of the two lists of the model.
    CLcdFlowCompPage(UINT idTemplate, const Layout& layout, const CListTable& signals, const CListTable& fluids);

    // The fields between K8 and the calculation switch; at(reg) is the block that holds reg.
    virtual void DescribeFluidData(const std::function<CRegBlock&(int reg)>& at) = 0;

private:
    const Layout& m_layout;
    const CListTable& m_signals;
    const CListTable& m_fluids;
    int m_nModelCode = 0;
};
