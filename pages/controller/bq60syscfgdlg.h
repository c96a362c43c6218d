// Page "系统参数" (dialog 415) of the BQ60 flow computer: cold-junction zero,
// record interval, serial link, Ethernet settings, the five rows of its two
// display screens and the report statistics, one block of registers 90 to
// 107 read and written with one request each. The first four rows of a
// screen share one register, a 4-bit code each, row 1 in the top bits.
#pragma once

#include "pages/controller/bqsyspage.h"

class BQ60SysCfgDlg : public CBqSysPage {
public:
    enum { IDD = 415 };
    enum { kRecordIntervalId = 1312, kReportId = 1321 };
    // The lists of the two screens' lines, screen 1 first.
    static constexpr int kScreenLineIds[2][5] = {{1311, 1313, 1314, 1315, 1322}, {1316, 1317, 1318, 1319, 1323}};
    static constexpr int kRows = 5;

    BQ60SysCfgDlg();
    ~BQ60SysCfgDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_baud = -1;
    int m_addr = 0;
    int m_recint = -1;
    int m_byteorder = -1;
    int m_port = 0;
    float m_coldzero = 0.0f;
    int m_screen1[kRows] = {-1, -1, -1, -1, -1};
    int m_screen2[kRows] = {-1, -1, -1, -1, -1};
    int m_report = -1;
};
