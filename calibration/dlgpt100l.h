// The board Pt100 page of the patrol meters and one recorder (tab "Pt100"): the
// three-wire full readings give a straight line in raw counts, Range at 400
// ohms and Low at 0 ohms.
#pragma once

#include "calibration/respage.h"
#include "resources/calibtemplates.h"

class CDlgPt100L : public CResPage {
public:
    enum { IDD = IDD_DLGPT100L };
    CDlgPt100L();
    ~CDlgPt100L() override;

    // 标定 on the members.
    void CalcCoefficients();

    int m_nRange;
    int m_nLow;

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool SamplePoint(CMainDlg& main, int point) override { return SampleFull(main, point, 8); }
    void Calculate() override { CalcCoefficients(); }
    bool CoefficientsWritable() const override { return m_nRange != m_nLow; }
    bool WriteCoefficients(CMainDlg& main) override;
    bool ReadCoefficients(CMainDlg& main) override;
    void RecordCoefficients(CBdRecord& record) const override;
};
