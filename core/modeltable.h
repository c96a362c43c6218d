// Read-only tables of the 59 instrument types, indexed by the model index
// (the position of the type in the main window's type list), and the baud
// rates of the serial link.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

inline constexpr int kModelCount = 59;

// Short type names of the type list.
extern const CString g_strModelNames[kModelCount];

// Program version, appended to the main window's title and the sheets' captions.
extern const CString g_strAppVersion;

// The two id bytes the instrument's model-id register must hold.
extern const BYTE kModelIdTable[kModelCount][2];

// Measuring channels and analog outputs per type.
extern const BYTE kModelChannelCount[kModelCount];
extern const BYTE kModelAoCount[kModelCount];

// Firmware versions offered per type, in list order; the last one is the default.
struct ModelVersionList {
    int nCount;
    const char* pszText[2];
};
extern const ModelVersionList kModelVersions[kModelCount];

// Text of the model check's error box: GBK, NUL-padded to 60 bytes.
extern const char kModelMismatchText[kModelCount][60];

// Baud rate per baud index; the list offers only the first eight.
inline constexpr int kBaudRateCount = 12;
extern const DWORD kBaudRates[kBaudRateCount];
