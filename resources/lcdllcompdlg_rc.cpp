/*
 * Supplies the flow page's four signal types, eight fluid types and four density rows to the
 * common compensation template. The signal list has √差压 at index 2, which puts 频率 at index 3.
 */
#include "resources/pagetemplates.h"

#include "pages/lcd/lcdllcompdlg.h"
#include "resources/lcdflowcomptemplate.h"

DlgTemplate LcdLLCompDlgTemplate() {
    return LcdFlowCompTemplate(CLcdLLCompDlg::IDD, {"线性", "差压", "√差压", "频率"},
                               {"非流量信号", "过热蒸汽", "饱和蒸汽(温度)", "饱和蒸汽(压力)", "一般蒸汽(温压)",
                                "一般气体(温度)", "一般气体(压力)", "不补偿"},
                               {{"工况密度", EditBox(1345)},
                                {"标况密度", EditBox(1346)},
                                {"密度系数A1", EditBox(1338)},
                                {"密度系数A2", EditBox(1339)}});
}
