#include "pages/controller/bqinitpage.h"

#include "pages/common/pagefields.h"
#include "platform/constants.h"
#include "platform/dlglayout.h"

DlgTemplate CBqInitPage::Template(const CPageFields& f, bool recordFixed) {
    DlgTemplate t;
    t.caption = "初始化";
    DlgLayout d(t);
    d.labelWidth = 80;
    DlgControl record = f.Control(1099);
    if (recordFixed) record.Style(WS_DISABLED);
    d.BeginGroup("功能设定：")
        .Row("记录功能：", record)
        .Row("USB转存功能：", f.Control(1101))
        .Row("通讯功能：", f.Control(2008))
        .Row("以太网功能：", f.Control(2007))
        .Row("模拟输入通道数：", f.Control(2006))
        .Row("模拟输出通道数：", f.Control(1105))
        .Row("报警通道数：", f.Control(1106));
    if (f.Has(kLoopCount)) d.Row("控制回路数：", f.Control(kLoopCount));
    d.EndGroup().Row(PushButton(kInitButton, "初始化").At(0, 0, 50, 14)).Fit();
    return t;
}
