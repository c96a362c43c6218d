// Base of the calibration pages that sample a low, a high and a check point:
// 开始 with its status, the inputs, the error, the wiring status, and 写入,
// which sends the page's signal type and its coefficients and hands the
// calibration record to the main window.
#pragma once

#include "calibration/bdrecord.h"
#include "calibration/calpage.h"

class CPointCalPage : public CCalPage {
public:
    CPointCalPage(UINT idTemplate, float fInLow, float fInHigh, float fInCheck);
    ~CPointCalPage() override;

    // Sets the page's signal type on port 0; true on success.
    virtual bool ApplySignalType() = 0;
    // The calibration record of the values now on the page.
    virtual CBdRecord BuildRecord() const = 0;

    CButton m_btnWrite;
    CButton m_btnCalibrate;
    CButton m_btnSampleCheck;
    CButton m_btnSampleHigh;
    CButton m_btnSampleLow;
    CButton m_btnStart;
    CButton m_btnRead;
    CString m_strWriteStatus;
    CString m_strStartStatus;
    CString m_strWiringStatus;
    float m_fError;
    float m_fInLow;
    float m_fInHigh;
    float m_fInCheck;
    int m_nRaw32[6];    // full readings of a 32-bit sampling: low 1, low 2, high 1, high 2, check 1, check 2
    // Why the last automatic routine left port p's coefficients unwritten; empty for a port
    // it wrote. The routine goes on with the other ports; the automatic page reports them.
    CString m_strAutoRefused[8];

    static const char kInvalidText[];   // "标定数据无效，请重新采样"

protected:
    // The buttons, the statuses, the error and the inputs.
    void DoDataExchange(CDataExchange* pDX) override;

    void OnStart();
    void OnWrite();
    // Whether the coefficients on the page may go out, the message when they may not, and
    // writing them on port 0.
    virtual bool CoefficientsWritable() const = 0;
    virtual void ShowUnwritable() { ShowInvalid(); }
    virtual bool WriteCoefficients(CMainDlg& main) = 0;

    // A record with the channel, the signal text, the inputs and the six readings.
    CBdRecord NewRecord(const char* pszSignalType, const int readings[6]) const;
    // "标定数据无效，请重新采样".
    void ShowInvalid();
    // An automatic routine starts with every port unrefused, and marks a port whose
    // coefficients it does not write.
    void BeginAutoRun();
    void RefuseAutoPort(int port, const CString& why);

    bool m_bWiringStatic = true;   // the page shows the wiring status
};

// The seven button handlers of a point page class.
#define POINT_PAGE_HANDLERS(theClass)                    \
    ON_BN_CLICKED(1073, &theClass::OnStart)              \
    ON_BN_CLICKED(1001, &theClass::OnSampleLow)          \
    ON_BN_CLICKED(1024, &theClass::OnSampleHigh)         \
    ON_BN_CLICKED(1030, &theClass::OnSampleCheck)        \
    ON_BN_CLICKED(1031, &theClass::OnCalibrate)          \
    ON_BN_CLICKED(1022, &theClass::OnWrite)              \
    ON_BN_CLICKED(1087, &theClass::OnRead)
