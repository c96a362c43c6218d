// Manual-station page "手操参数" (dialog 246) of the GH00 manual station:
// output type, manual and limit modes, switch-over limit, output limits,
// integral and travel times, output hysteresis and power-on state in one
// block of registers 90..103, read with one function-3 request and written
// with one function-16 request; the model id is checked in register 39.
#pragma once

#include "pages/common/listtable.h"
#include "pages/common/regpage.h"

// Entries of the page's lists (unsorted: the index is the code).
extern const CListTable kLcdManOutTypeList;  // "模拟量输出", "无反馈正反转", "带反馈正反转"
extern const CListTable kLcdManModeList;     // "触点输出", "点动输出"
extern const CListTable kLcdManLimitList;    // "无限位", "有限位"
extern const CListTable kLcdManPowerOnList;  // "手动状态", "自动状态", "记忆状态"

class CLcdManManDlg : public CRegPage {
public:
    enum { IDD = 246 };
    static constexpr int kFirstReg = 90;
    static constexpr int kRegs = 14;  // 90..103

    enum Control {
        kOutTypeCtrl = 1324,
        kLimitCtrl = 1325,
        kModeCtrl = 1326,
        kAhCtrl = 1327,
        kManICtrl = 1328,
        kPostCtrl = 1329,
        kAllTimeCtrl = 1330,
        kOutDvCtrl = 1331,
        kOutRangeCtrl = 1332,
        kOutLowCtrl = 1333,
    };

    CLcdManManDlg();
    ~CLcdManManDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // Members in the order the page exchanges them with its controls.
    float m_ah = 0.0f;
    int m_alltime = 0;
    int m_fatype = -1;
    int m_mani = 0;
    float m_outdv = 0.0f;
    float m_outlow = 0.0f;
    float m_outrange = 0.0f;
    int m_outtype = -1;
    int m_post = -1;
    int m_zfzmode = -1;
};
