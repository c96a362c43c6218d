// The control page "控制参数" of the LCD regulators: the PID settings of one
// loop in one register block B.., read with one function-3 request and
// written with one function-16 request. A page of a four-loop type first
// writes its loop index to the loop-select register (a request of its own,
// in both directions). The model id is checked in register 39.
//
// Registers from B: 控制算式, 控制周期, 控制作用, 输出类型, 手动方式 (low bytes),
// 输出下限 and 输出上限 (floats), 输出周期, 比例带 (float), 积分时间 and
// 微分时间 (16-bit), 行程时间, 输出回差 (float), 抑制系数; then 自整定, or on the
// controller type the cooling output and feed-forward registers first.
#pragma once

#include "pages/common/regpage.h"
#include "pages/lcd/lcdloopof.h"
#include "platform/dlgtemplate.h"

class CListTable;
class CPageFields;

class CLcdCtrlPage : public CRegPage {
public:
    enum {
        kCtrlTypeCtrl = 1310,
        kPidTimeCtrl = 1311,
        kPidTypeCtrl = 1312,
        kOutTypeCtrl = 1313,
        kManualCtrl = 1314,
        kOutLowCtrl = 1315,
        kOutRangeCtrl = 1316,
        kOutTimeCtrl = 1317,
        kICtrl = 1318,
        kDCtrl = 1319,
        kPCtrl = 1320,
        kOutDvCtrl = 1321,
        kAutCtrl = 1322,
        kAllTimeCtrl = 1323,
        kSFCtrl = 1293,
        kLoopNameCtrl = CLcdLoopOf::kHeadingCtrl,  // the loop heading of the four-loop pages
        // cooling output and feed-forward (controller type)
        kHCModeCtrl = 1147,
        kOutType2Ctrl = 1324,
        kD2Ctrl = 1325,
        kI2Ctrl = 1326,
        kP2Ctrl = 1327,
        kOutTime2Ctrl = 1328,
        kFfbCtrl = 1329,
        kFfInCtrl = 1330,
        kFfkCtrl = 1331,
        kSF2Ctrl = 1294,
    };

    // The dialog of the page's fields, their labels and lists from the description: two columns
    // of the loop's fields, "手动方式" and the cooling fields where the page shows them, and the
    // loop heading (static 1514) above them when loopHeading (lcdctrlpage_rc.cpp).
    static DlgTemplate Template(const CPageFields& f, bool loopHeading);

    // Members in the order the page exchanges them with its controls.
    int m_alltime = 0;
    int m_Aut = -1;
    int m_ctrltype = -1;
    int m_D = 0;
    int m_I = 0;
    float m_outdv = 0.0f;
    float m_outlow = 0.0f;
    float m_outrange = 0.0f;
    int m_outtime = 0;
    int m_outtype = -1;
    float m_P = 0.0f;
    int m_pidtime = 0;
    int m_pidtype = -1;
    int m_SF = 0;
    int m_zfzmode = -1;

protected:
    explicit CLcdCtrlPage(UINT idTemplate);

    // The fields of registers B .. B+17 and 自整定 at B+autOffset, in exchange order. Without
    // manualShown, 行程时间 and 输出回差 travel in the block but have no control, and the page
    // describes 手动方式 (B+4) itself.
    // ctrlTypes and outTypes: the entries of the lists "控制算式" and "输出类型".
    void DescribeLoopFields(CRegBlock& block, int autOffset, bool manualShown, const CListTable* ctrlTypes = nullptr,
                            const CListTable* outTypes = nullptr);
};
