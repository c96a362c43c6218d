/*
 * Builds the initialisation page as one group of lists with the start button below it. The
 * caller's top counts bound the count lists, and two arguments change the form: recordFixed
 * disables the record list, and loopTop decides whether a loop list exists.
 */
#include "resources/bqinitlayout.h"

#include "resources/orderinitlayout.h"

#include "pages/common/listtable.h"
#include "platform/constants.h"
#include "platform/dlglayout.h"

DlgTemplate BqInitTemplate(UINT id, int aiTop, int aoTop, int almTop, int loopTop, bool recordFixed) {
    DlgTemplate t;
    t.id = id;
    t.caption = "初始化";
    DlgLayout d(t);
    d.labelWidth = 80;
    // Made ahead of the chain because its style depends on recordFixed.
    DlgControl record = DropList(1099, kYesNoList.Items());
    if (recordFixed) record.Style(WS_DISABLED);
    d.BeginGroup("功能设定：")
        .Row("记录功能：", record)
        .Row("USB转存功能：", DropList(1101, kYesNoList.Items()))
        .Row("通讯功能：", DropList(2008, kYesNoList.Items()))
        .Row("以太网功能：", DropList(2007, kYesNoList.Items()))
        .Row("模拟输入通道数：", DropList(2006, CountItems(aiTop, true)))
        .Row("模拟输出通道数：", DropList(1105, CountItems(aoTop, true)))
        .Row("报警通道数：", DropList(1106, CountItems(almTop, true)));
    // Without a positive loopTop the row is left out, so control 2005 does not exist on that page.
    if (loopTop > 0) d.Row("控制回路数：", DropList(2005, CountItems(loopTop, true)));
    // The group is closed first, so the button stands below it and not inside.
    d.EndGroup().Row(PushButton(1089, "初始化").At(0, 0, 50, 14)).Fit();
    return t;
}
