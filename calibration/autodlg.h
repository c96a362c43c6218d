// The automatic-calibration page (tab "全自动标定"): a grid of the error in
// percent per signal range (rows) and instrument port (columns), the two
// automatic runs, restoring the default coefficients and the ambient
// temperature. The calibration sheet fills the grid with "0.0" and hides the
// columns the model has no use for. Each run opens the calibrator's and the
// terminal box's ports and closes them when it ends.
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

    // Default coefficient pairs (Range, Low) of the ten signal types, big-endian.
    static const BYTE kDefaultCoefBlock[40];

    void OnAutoCalNonCurrent();
    void OnAutoCalCurrent();
    void OnRestoreDefaults();

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // Runs one calibration sequence between the common start and end of both runs; the
    // ambient temperature is checked first when the sequence writes it.
    void RunCalibration(bool (CAutoDlg::*sequence)(), const char* pszDone, bool bAmbient);
    bool SequenceNonCurrent();
    bool SequenceCurrent();
    // Runs a page's routine and notes the ports it left unwritten under row r's name.
    template <class Page>
    bool Calibrate(Page& page, int r);
    // Calibrate, then row r shown at once from the page when its routine succeeded.
    template <class Page>
    bool Range(Page& page, int r);
    void EnableButtons(BOOL bEnable);
    // Row r, ports 0 to n - 1, from the page's errors; a port it left unwritten shows "未写入".
    template <class Page>
    void ShowRow(int r, const Page& page);
    int Ports() const;

    CString m_strRefused;   // the run's unwritten routes, one line each
};
