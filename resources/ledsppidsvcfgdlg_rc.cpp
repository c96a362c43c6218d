/*
 * Hands LedSegmentsTemplate the mode, start-up, time unit and segment number controls for template
 * 402, and splits the sixty segments into four ranges of fifteen. The controls carry sizes only;
 * their positions are left at 0, 0.
 */
#include "resources/pagetemplates.h"

#include "resources/ledmenurows.h"

DlgTemplate LedSPPidSVCfgDlgTemplate() {
    return LedSegmentsTemplate(
        402,
        {Label("设定类型").At(0, 0, 36, 8), DropList(1081, {"定值控制", "多段控制"}).At(0, 0, 52, 60),
         Label("上电方式").At(0, 0, 36, 8),
         DropList(1143, {"停止状态", "起始段运行", "测量值起步", "记忆段运行"}).At(0, 0, 60, 60),
         Label("时间单位").At(0, 0, 36, 8), DropList(1080, {"秒", "分"}).At(0, 0, 40, 60),
         Label("起始段号").At(0, 0, 36, 8), EditBox(1102).At(0, 0, 34, 12), Label("循环段号").At(0, 0, 36, 8),
         EditBox(1101).At(0, 0, 34, 12)},
        {{1, 15}, {16, 30}, {31, 45}, {46, 60}});
}
