/*
 * Supplies the gas page's signal types, fluids and fluid data rows to the common compensation
 * template. The rows appear in the order listed here, which does not follow their ids: 1351 comes
 * after 1363, for example.
 */
#include "resources/pagetemplates.h"

#include "pages/lcd/lcdgascompdlg.h"
#include "resources/lcdflowcomptemplate.h"

DlgTemplate LcdGasCompDlgTemplate() {
    return LcdFlowCompTemplate(CLcdGasCompDlg::IDD, {"线性", "差压", "频率"}, {"非流量信号", "天然气"},
                               {{"开孔直径", EditBox(1360)},
                                {"管道内径", EditBox(1361)},
                                {"孔板膨系", EditBox(1362)},
                                {"管道膨系", EditBox(1363)},
                                {"真相密度", EditBox(1351)},
                                {"二氧化碳", EditBox(1352)},
                                {"氮气摩尔", EditBox(1359)},
                                {"体积热量", EditBox(1364)},
                                {"取压方式", DropList(1365, {"法兰取压", "角接取压"})}});
}
