// The cold-junction page (tab "冷端"): shows the terminal-temperature sensor's
// raw reading, writes the ambient temperature the operator measured at the
// terminals as the sensor's reference, and reads back the raw reading and the
// temperature the instrument keeps. The cold junction belongs to the
// instrument, not to a channel: no frame of the page names one.
#pragma once

#include "calibration/bdrecord.h"
#include "calibration/calpage.h"
#include "resources/calibtemplates.h"

// The ambient temperature in tenths of a degree as the instrument takes it: the product
// in single precision, rounded half away from zero; false when the value is not finite or
// does not fit the signed 16-bit field.
bool ColdJunctionTenths(float fAmbient, int* pTenths);
// The message for an ambient temperature ColdJunctionTenths refuses.
extern const char kAmbientRangeText[];

class CDlgcold : public CCalPage {
public:
    enum { IDD = IDD_DLGCOLD };
    CDlgcold();
    ~CDlgcold() override;

    // Reads the cold-junction block on port 0 into m_nRaw (full reading) and m_fAmbient.
    bool ReadColdJunction();
    // Writes m_fAmbient on port 0 and hands the calibration record to the main window.
    bool WriteColdJunction();
    // Writes the ambient temperature on every instrument port, 0 to m_nExtraPorts, in order;
    // false at the first failure. No record, no member changes.
    bool AutoCalibrate(float fAmbient);
    // The calibration record of the values now on the page.
    CBdRecord BuildRecord() const;

    CString m_strWriteStatus;
    int m_nRaw;
    float m_fAmbient;
    int m_nRaw32;

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnSample();
    void OnWrite();
    void OnRead();

private:
    // The tenths of fAmbient, or false after the out-of-range message.
    bool TakeTenths(float fAmbient, int* pTenths);
    bool SendTenths(int nTenths, int port);
    bool Wide() const;
};
