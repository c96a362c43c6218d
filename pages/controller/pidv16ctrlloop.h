// One control loop of the regulating recorders' control page, as the
// instrument and the configuration file carry it. Lists hold the entry
// index (-1 nothing chosen); the output limits are tenths.
#pragma once

#include "pages/common/regfield.h"

struct CPidV16CtrlLoop {
    int PVin = -1;      // input channel
    int Pgain = -1;     // control type
    int FuncMode = -1;  // action
    int OutMode = -1;   // output type
    int T = 0;          // output period
    int Low = 0;        // output lower limit, tenths
    int Range = 0;      // output upper limit, tenths
    int SF = 0;         // suppression coefficient
    int SvType = -1;    // set-value input
    float SV = 0.0f;    // set value
    float P = 0.0f;     // proportional band
    int I = 0;          // integral time
    int D = 0;          // derivative time

    // The field a configuration-file key names ("PVin" .. "D", the field's own name); empty
    // for any other key.
    CRegMemberRef FindMember(const char* key);
};
