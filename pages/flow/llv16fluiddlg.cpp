/*
 * Maps one flow's medium and reference-state values onto the 25-register medium block. Describe
 * selects the flow and then lays out the block, and the same description feeds the exchange and,
 * through the constructor, the dialog template. The flow select and the medium block have separate
 * addresses, both set by SetRegisters for the model.
 */
#include "pages/flow/llv16fluiddlg.h"

#include "pages/common/listtable.h"

// The stored value is the index, one less than the F number shown: F03 is 2.
const CListTable CLLV16FluidDlg::kMedia(
    {"F01：饱和蒸汽温度补偿", "F02：饱和蒸汽压力补偿", "F03：蒸汽", "F04：0.6MPa水", "F05：1.6MPa水", "F06：空气",
     "F07：氮气N2", "F08：氧气O2", "F09：氦气He", "F10：氢气H2", "F11：氩气Ar", "F12：一氧化碳CO",
     "F13：二氧化碳CO2", "F14：硫化氢H2S", "F15：氨气NH3", "F16：甲烷CH4", "F17：乙烷C2H6", "F18：丙烷C3H8",
     "F19：丁烷C4H10", "F20：乙烯C2H4", "F21：丙烯C3H6", "F22：丁烯C4H8", "F23：乙炔C2H2", "F24：其它气体",
     "F25：液体", "F26：人工煤气"});
const CListTable CLLV16FluidDlg::kReferenceTemps({"0℃", "20℃"});

CLLV16FluidDlg::CLLV16FluidDlg() : CLLV16FlowRecords(IDD) { UseFlowTemplate(&Template); }

CLLV16FluidDlg::~CLLV16FluidDlg() = default;

void CLLV16FluidDlg::SetRegisters(const TypeRow& type) {
    m_nSelReg = RegisterOf(type, 77, 400);
    m_nDataReg = RegisterOf(type, 139, 600);
}

// The select must precede the block, since the same medium registers serve every flow and the
// selected index decides whose values they hold. Only the flow shown gets control ids; the others
// get 0.
void CLLV16FluidDlg::Describe(CPagePlan& plan, int n, Flow& r, bool controls) {
    const int M = m_nDataReg;
    auto ctl = [controls](int id) { return controls ? id : 0; };
    plan.Select(m_nSelReg, n);
    CRegBlock& b = plan.Block(M, 25);
    b.List(M, r.Type, "Type", FlowLabel(n, "测量介质"), ctl(kMediumId)).Entries(kMedia);
    // A float fills two registers and a list or signed byte one, hence the uneven steps: PA takes
    // M + 1 and M + 2, T0Sel M + 3. The last, b2, ends at M + 24.
    b.Float(M + 1, r.PA, "PA", FlowLabel(n, "大气压力"), ctl(kAtmosphereId));
    b.List(M + 3, r.T0Sel, "T0Sel", FlowLabel(n, "标况温度"), ctl(kRefTempId)).Entries(kReferenceTemps);
    b.Float(M + 4, r.Lu0c, "Lu0c", FlowLabel(n, "标况密度"), ctl(kRefDensityId));
    b.SByte(M + 6, r.Humid, "Humid", FlowLabel(n, "相对湿度"), ctl(kHumidityId));
    b.SByte(M + 7, r.Humid0, "Humid0", FlowLabel(n, "标况湿度"), ctl(kRefHumidityId));
    b.SByte(M + 8, r.Dry, "Dry", FlowLabel(n, "干度"), ctl(kDrynessId));
    b.Float(M + 9, r.Zc, "Zc", FlowLabel(n, "压缩系数"), ctl(kCompressibilityId));
    b.Float(M + 11, r.kc, "kc", FlowLabel(n, "等熵指数"), ctl(kIsentropicId));
    b.Float(M + 13, r.uc, "uc", FlowLabel(n, "动力粘度"), ctl(kViscosityId));
    b.Float(M + 15, r.A1, "A1", FlowLabel(n, "系数A1"), ctl(kA1Id));
    b.Float(M + 17, r.A2, "A2", FlowLabel(n, "系数A2"), ctl(kA2Id));
    b.Float(M + 19, r.h0, "h0", FlowLabel(n, "标况热焓"), ctl(kRefEnthalpyId));
    b.Float(M + 21, r.b1, "b1", FlowLabel(n, "系数B1"), ctl(kB1Id));
    b.Float(M + 23, r.b2, "b2", FlowLabel(n, "系数B2"), ctl(kB2Id));
}
