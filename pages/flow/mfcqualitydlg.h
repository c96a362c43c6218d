// Page "定量、阀泵、常用" (dialog 418) of the NW70 batch controller: the dosing
// quantity and its unit, batch count and interval (registers 150-154), the
// valves with their advance values and the pump delay (160-167), and up to
// eight frequently used quantities (170-186).
#pragma once

#include "pages/common/listtable.h"
#include "pages/flow/flowpage.h"

class MfcQualityDlg : public CFlowPage {
public:
    enum { IDD = 418 };
    enum {
        kQuantityUnitId = 2011,
        kQuantityId = 2012,
        kBatchesId = 2013,
        kIntervalId = 2014,
        kValvesId = 2015,
        kBigAdvanceId = 2016,
        kSmallAdvanceId = 2017,
        kPumpAdvanceId = 2018,
        kPumpDelayId = 2019,
        kPresetCountId = 2020,
    };
    static constexpr int kPresets = 8;

    MfcQualityDlg();
    ~MfcQualityDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    static const CListTable& UnitList();
    static const CListTable& ValveList();   // code = index + 1
    static const CListTable& PresetCountList();  // "1" .. "8", code = index + 1
    static const int kPresetCtrl[kPresets];

    int m_qtyunit = -1;
    float m_quantity = 0.0f;
    int m_batches = 0;
    int m_interval = 0;
    int m_valves = -1;
    float m_bigadvance = 0.0f;
    float m_smalladvance = 0.0f;
    float m_pumpadvance = 0.0f;
    int m_pumpdelay = 0;
    int m_presets = -1;
    float m_preset[kPresets] = {};
};
