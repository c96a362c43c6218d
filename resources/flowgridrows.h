// Rows of the flow meters' channel, contact and output grids (see
// LcdGridTemplate): the controls of the flow input pages.
#pragma once

#include "resources/lcdchannelgrid.h"

// "信号类型" to "小信号切除".
std::vector<LcdGridRow> FlowInputRows(std::function<std::vector<CString>(int)> signalItems,
                                      std::function<std::vector<CString>(int)> unitItems);

// Output page rows: "输入通道" (entries inputs), "输出类型", the range and the trim.
std::vector<LcdGridRow> FlowOutputRows(std::vector<CString> inputs);
// An output page of n outputs whose input lists hold inputs.
DlgTemplate FlowOutputTemplate(UINT id, int n, std::vector<CString> inputs);
