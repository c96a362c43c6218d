// Captions of the large recorders' curve groups, five to a display page:
// "曲线组合1" .. "曲线组合20" (ZD00) and "组合1" .. "组合50" (XT00).
#pragma once

#include "platform/cstring.h"

extern const CString g_strCurveGroupNames[20];
extern const CString g_strGroupNames[50];
