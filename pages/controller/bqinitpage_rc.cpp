/*
 * Builds the set-up dialog, one group of labelled lists with the button below, from the fields the
 * page describes.
 */
#include "pages/controller/bqinitpage.h"

#include "pages/common/pagefields.h"
#include "platform/constants.h"
#include "platform/dlglayout.h"

DlgTemplate CBqInitPage::Template(const CPageFields& f, bool recordFixed) {
    DlgTemplate t;
    t.caption = "初始化";
    DlgLayout d(t);
    d.labelWidth = 80;
    DlgControl record = f.Control(kRecordList);
    if (recordFixed) record.Style(WS_DISABLED);
    d.BeginGroup("功能设定：").Row(f.Label(kRecordList) + "：", record);
    for (int id : {kUsbList, kCommList, kEthernetList, kAiCountList, kAoCountList, kAlarmCountList})
        d.Row(f.Label(id) + "：", f.Control(id));
    // The field exists only when the page was given a loop top above zero, so one function serves
    // both kinds of page.
    if (f.Has(kLoopCount)) d.Row(f.Label(kLoopCount) + "：", f.Control(kLoopCount));
    d.EndGroup().Row(PushButton(kInitButton, "初始化").At(0, 0, 50, 14)).Fit();
    return t;
}
