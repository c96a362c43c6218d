#include "calibration/bdrecord.h"

// Fields a page leaves unfilled read as 0 rather than as whatever the memory held.
CBdRecord::CBdRecord()
    : m_nChannel(0),
      m_fVin1(0),
      m_nV11(0),
      m_nV12(0),
      m_fVin2(0),
      m_nV21(0),
      m_nV22(0),
      m_fVin3(0),
      m_nV31(0),
      m_nV32(0),
      m_nBd1(0),
      m_nBd2(0),
      m_fErr(0) {}

CBdRecord::CBdRecord(const CBdRecord& other) = default;
CBdRecord& CBdRecord::operator=(const CBdRecord& other) = default;
CBdRecord::~CBdRecord() = default;
