// The layout of the rail-mount initialisation pages: the four function lists,
// the count lists and "初始化".
#pragma once

#include "platform/dlgtemplate.h"

// aiTop, aoTop, almTop: the highest count of each list ("无", "1" .. top); loopTop 0: no loop
// list. recordFixed: the record list is disabled.
DlgTemplate BqInitTemplate(UINT id, int aiTop, int aoTop, int almTop, int loopTop, bool recordFixed);
