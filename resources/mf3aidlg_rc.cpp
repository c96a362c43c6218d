#include "resources/pagetemplates.h"

#include "pages/flow/mf3aidlg.h"
#include "platform/dlglayout.h"

DlgTemplate MF3AiDlgTemplate() {
    DlgTemplate t;
    t.id = 325;
    t.caption = "输入参数";
    DlgGrid g;
    g.rows = 11;
    g.cols = CMF3AiDlg::kChannels;
    g.cellWidth = 70;
    g.rowLabelWidth = 56;
    g.columnTitles = {"通道1", "通道2", "通道3"};
    g.rowLabels = {"信号类型", "单位",     "滤波系数", "量程小数点", "测量量程下限", "测量量程上限",
                   "迁移零点", "迁移比例", "棒图下限", "棒图上限",   "小信号切除"};
    g.cell = [](int r, int ch) -> DlgControl {
        switch (r) {
        case 0: return DropList(CMF3AiDlg::kSignalCtrl[ch], CMF3AiDlg::SignalList(ch).Items());
        case 1: return DropList(CMF3AiDlg::kUnitCtrl[ch], CMF3AiDlg::UnitList(ch).Items());
        case 2: return EditBox(CMF3AiDlg::kFilterCtrl[ch]);
        case 3: return DropList(CMF3AiDlg::kPointCtrl[ch], CMF3AiDlg::PointList().Items());
        case 4: return EditBox(CMF3AiDlg::kLowCtrl[ch]);
        case 5: return EditBox(CMF3AiDlg::kRangeCtrl[ch]);
        case 6: return EditBox(CMF3AiDlg::kBCtrl[ch]);
        case 7: return EditBox(CMF3AiDlg::kKCtrl[ch]);
        case 8: return EditBox(CMF3AiDlg::kBangLowCtrl[ch]);
        case 9: return EditBox(CMF3AiDlg::kBangRangeCtrl[ch]);
        default: return EditBox(CMF3AiDlg::kCutoffCtrl[ch]);
        }
    };
    DlgLayout(t).Grid(g).Fit();
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1023, "写入").At(t.cx / 2 + 20, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
