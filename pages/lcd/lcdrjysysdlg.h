// System page "系统参数" (dialog 272) of the GK20 volume meter: registers
// 74..91, with the names of two channels and the volume and mass units in
// 90 and 91. Registers 88 and 89 are not read and always go out as 0. The
// channel-3 and channel-4 names are carried by the configuration file only.
#pragma once

#include "pages/lcd/lcdsyspage.h"

class CLcdRjySysDlg : public CLcdSysPage {
public:
    enum { IDD = 272 };
    static constexpr int kRegs = 18;  // 74..91
    static constexpr int kStartHourCtrl = 1315;
    static constexpr int kStartMinuteCtrl = 1316;
    static constexpr int kVUnitCtrl = 1313;
    static constexpr int kMUnitCtrl = 1314;

    CLcdRjySysDlg();
    ~CLcdRjySysDlg() override;

    // The dialog template, its labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    void DescribeExchange(CPagePlan& plan) override;
    // The exchange and the channel-3 and channel-4 names.
    void DescribeFile(CPagePlan& plan) override;

    int m_printer = -1;
    int m_printint = 0;
    int m_starthour = -1;
    int m_startminute = -1;
    int m_almprint = -1;
    int m_recint = -1;
    int m_channame2 = -1;
    int m_channame3 = -1;  // configuration file only
    int m_channame4 = -1;  // configuration file only
    int m_vunit = -1;
    int m_munit = -1;
};
