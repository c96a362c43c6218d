// One calibration result: the three points with their input values and raw
// readings, the two coefficients written to the instrument and the error of
// the check point. Built by a calibration page after a successful write and
// handed by value to CMainDlg::SaveCalRecord.
#pragma once

#include "platform/cstring.h"

class CBdRecord {
public:
    CBdRecord();
    CBdRecord(const CBdRecord& other);
    CBdRecord& operator=(const CBdRecord& other);
    virtual ~CBdRecord();

    short m_nChannel;          // 1-based; 0 from the cold-junction page
    CString m_strSignalType;
    float m_fVin1;             // low point
    int m_nV11;
    int m_nV12;
    float m_fVin2;             // high point
    int m_nV21;
    int m_nV22;
    float m_fVin3;             // check point
    int m_nV31;
    int m_nV32;
    int m_nBd1;                // first coefficient as written
    int m_nBd2;                // second coefficient as written
    float m_fErr;              // error of the check point, percent
};
