/*
 * Describes the medium and its reference conditions in three register blocks and names the same
 * fields for the configuration file. The medium and temperature lists build on those of the flow
 * recorders' page.
 */
#include "pages/flow/mffluiddlg.h"

#include "pages/flow/llv16fluiddlg.h"
#include "cfgfile/kvlayout.h"

CMfFluidDlg::CMfFluidDlg() : CFlowPage(IDD) { UseTemplate(&Template); }

CMfFluidDlg::~CMfFluidDlg() = default;

const CListTable& CMfFluidDlg::Media() {
    // Built once, on first use. The recorder media are copied in order and natural gas goes last,
    // so the earlier entries keep their codes; a change to the recorders' list moves its index.
    static const CListTable media = [] {
        const CListTable& recorders = CLLV16FluidDlg::kMedia;
        std::vector<const char*> entries;
        for (int i = 0; i < recorders.GetCount(); ++i) entries.push_back(recorders.GetEntry(i));
        entries.push_back("F27：天然气");
        return CListTable(entries);
    }();
    return media;
}

void CMfFluidDlg::DescribeExchange(CPagePlan& plan) {
    // Four single registers and seven floats make 18, ending at 136.
    CRegBlock& b = plan.Block(119, 18);
    b.List(119, m_fluidtype, "fluidtype", "测量介质", 1372).Entries(Media());
    b.Float(120, m_Pa, "Pa", "大气压力", 1373);
    b.List(122, m_T0, "T0", "标况温度", 1374).Entries(CLLV16FluidDlg::kReferenceTemps);
    b.Float(123, m_Lu0, "Lu0", "标况密度", 1375);
    b.Byte(125, m_Humid, "Humid", "相对湿度", 1376);
    b.Byte(126, m_Dry, "Dry", "干度", 1377);
    b.Float(127, m_Z, "Z", "压缩系数", 1378);
    b.Float(129, m_k, "k", "等熵指数", 1379);
    b.Float(131, m_u, "u", "动力粘度", 1380);
    b.Float(133, m_A1, "A1", "系数A1", 1381);
    b.Float(135, m_A2, "A2", "系数A2", 1382);
    // A second transfer, since 137 to 220 are not part of this page; three floats fill 221 to 226.
    CRegBlock& h = plan.Block(221, 6);
    h.Float(221, m_H0, "H0", "标况热焓", 1385);
    h.Float(223, m_B1, "B1", "系数B1", 1383);
    h.Float(225, m_B2, "B2", "系数B2", 1384);
    plan.Block(243, 1).Byte(243, m_Humid0, "Humid0", "标况湿度", 1386).Range(0, 100);
}

void CMfFluidDlg::DescribeFluidSection(CKvLayout& lay) {
    lay.Section("[Fluid Config]").Fields(*this);
    lay.Keys({"fluidtype", "Pa", "T0", "Lu0", "Humid", "Dry", "Z", "k", "u", "A1", "A2", "H0", "B1", "B2", "Humid0"})
        .Blank();
}
