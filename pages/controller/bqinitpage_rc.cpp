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
        .Row(f.Label(1099) + "：", record)
        .Row(f.Label(1101) + "：", f.Control(1101))
        .Row(f.Label(2008) + "：", f.Control(2008))
        .Row(f.Label(2007) + "：", f.Control(2007))
        .Row(f.Label(2006) + "：", f.Control(2006))
        .Row(f.Label(1105) + "：", f.Control(1105))
        .Row(f.Label(1106) + "：", f.Control(1106));
    if (f.Has(kLoopCount)) d.Row(f.Label(kLoopCount) + "：", f.Control(kLoopCount));
    d.EndGroup().Row(PushButton(kInitButton, "初始化").At(0, 0, 50, 14)).Fit();
    return t;
}
