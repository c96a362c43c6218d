// Rows of the flow meters' channel, contact and output grids (see
// LcdGridTemplate).
#pragma once

#include "resources/lcdchannelgrid.h"

// An input page of n channels: rows "信号类型" to "小信号切除" (the bar-graph rows only where
// barGraph), "写入" on 1023.
LcdGridSpec FlowInputSpec(UINT id, int n, std::function<std::vector<CString>(int)> signalItems,
                          std::function<std::vector<CString>(int)> unitItems, bool barGraph = true);

// An output page of n outputs whose input lists hold inputs.
DlgTemplate FlowOutputTemplate(UINT id, int n, std::vector<CString> inputs);
