// Template of the three-channel flow input pages: a column per channel under
// "通道1".."通道3", a row per field with its label, the bar-graph rows where
// the page shows them, and "读取" and "写入" (1023) below.
#pragma once

#include "pages/common/listtable.h"
#include "platform/dlgtemplate.h"

DlgTemplate Flow3AiTemplate(UINT id, const CListTable& (*signals)(int ch), const CListTable& (*units)(int ch),
                            bool barGraph);
