// The two 8-channel input pages of the LJ00, LJ02 and GL02 patrol meters: the
// channel window of every patrol input page, and per channel its two alarms in
// a window of 10 registers of their own (from register 86 on the LJ00, 87 on
// the LJ02 and GL02), which follow the channel select. The signal lists depend
// on the type's row (TypeRow::patrol); a type without a flashing alarm (the
// GL02) has those controls disabled (the values still travel).
#pragma once

#include "pages/led/xjaipage.h"
#include "platform/combobox.h"
#include "platform/edit.h"

class CXjAi8Page : public CXjAiPage<8> {
public:
    enum { kAlarmWindow = 10 };

    static int Alm1TypeCtrl(int k) { return 1295 + 6 * k; }
    static int Alm2TypeCtrl(int k) { return 1296 + 6 * k; }
    static int Alm1ValueCtrl(int k) { return 1297 + 6 * k; }
    static int Alm2ValueCtrl(int k) { return 1298 + 6 * k; }
    static int Alm1DbandCtrl(int k) { return 1299 + 6 * k; }
    static int Alm2DbandCtrl(int k) { return 1300 + 6 * k; }
    // First register of the alarm window of the type.
    static int AlarmWindowStart(const TypeRow& type);

    int m_alm1type[8];
    int m_alm2type[8];
    float m_alm1value[8] = {};
    float m_alm2value[8] = {};
    float m_alm1dband[8] = {};
    float m_alm2dband[8] = {};

    CComboBox m_cbSignal[8];
    CComboBox m_cbAlg[8];
    CEdit m_edGalow[8];
    CEdit m_edGahigh[8];

protected:
    // The signal lists hold the LJ00's names; the page puts the LJ02's in when it opens for one.
    CXjAi8Page(UINT idd, int firstChannel);

    // The input grid with the alarm group below it.
    static DlgTemplate GridTemplate(const CPageFields& f, const char* caption);

    void DescribeChannelAlarms(CPagePlan& item, int k, int c) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
