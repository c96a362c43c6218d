// Page "系统组态" (dialog 409) of the BQ10 acquisition unit and the BQ30
// regulator: cold-junction zero, sampling period, record interval, serial
// link and Ethernet settings, one block of registers 90 to 103 read and
// written with one request each.
#pragma once

#include "pages/controller/bqsyspage.h"

class BQ30SysCfgDlg : public CBqSysPage {
public:
    enum { IDD = 409 };
    enum {
        kRecordIntervalId = 1312,
        kSamplePeriodId = 1313,
    };

    BQ30SysCfgDlg();
    ~BQ30SysCfgDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_sample = -1;
    int m_recint = -1;
    int m_baud = -1;
    int m_byteorder = -1;
    int m_addr = 0;
    int m_port = 0;
    float m_coldzero = 0.0f;
};
