// Pieces the flow recorders' per-flow page templates share.
#pragma once

#include "platform/dlgtemplate.h"

// The flow buttons "流量1" .. "流量8" in a row and the caption of the flow shown (1605)
// below them; returns the first free line.
int AddFlowButtons(DlgTemplate& t);
// "读取" (1087) and the write button under everything placed, and the template's height.
void AddReadWriteButtons(DlgTemplate& t, int writeId = 1022);
// "通道1" .. "通道count" after first.
std::vector<CString> NumberedItems(const char* first, const char* fmt, int count);
