// The automatic-calibration page (tab "全自动标定"): a grid of the error in
// percent per signal range (rows) and instrument port (columns), the two
// automatic runs, restoring the default coefficients and the ambient
// temperature. The runs are not built yet; the calibration sheet fills the
// grid with "0.0" and hides the columns the model has no use for.
#pragma once

#include "calibration/calpage.h"
#include "resources/calibtemplates.h"

class CAutoDlg : public CCalPage {
public:
    enum { IDD = IDD_AUTODLG };
    CAutoDlg();
    ~CAutoDlg() override;

    static constexpr int kColumns = 8;
    static constexpr int kRows = 10;
    // Control ids of row r, column k; rows in the order of the arrays below.
    static const int kRowIds[kRows][kColumns];

    // The edits of row r (0-5V, 0-20mA, 0-10mA, 0-100mV, 0-20mV, 0-40mV, Pt100, Cu50, Cu100, 线性电阻).
    CEdit* Row(int r);

    CButton m_btnRestore;
    CButton m_btnAutoNonCurrent;
    CButton m_btnAutoCurrent;
    float m_fAmbient;
    CEdit m_edit5V[kColumns];
    CEdit m_edit20mA[kColumns];
    CEdit m_edit10mA[kColumns];
    CEdit m_edit100mV[kColumns];
    CEdit m_edit20mV[kColumns];
    CEdit m_edit40mV[kColumns];
    CEdit m_editPt100[kColumns];
    CEdit m_editCu50[kColumns];
    CEdit m_editCu100[kColumns];
    CEdit m_editLinerR[kColumns];
    CStatic m_stChannel[kColumns];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
