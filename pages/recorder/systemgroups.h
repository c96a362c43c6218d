// Template groups the recorders' system pages share.
#pragma once

#include <initializer_list>

#include "platform/dlglayout.h"

class CPageFields;

// The controls of the display-and-printing fields.
struct CPrintGroupIds {
    int language, machineName, typeInt, startHour, startMinute, almType;
};

// Opens the group "显示与打印" with the language, machine name, printing interval, start time
// (hour and minute lists) and alarm printing rows; the page adds its own rows and ends it.
DlgLayout& BeginPrintGroup(DlgLayout& l, const CPageFields& f, const CPrintGroupIds& ids);

// A serial recorder's "系统组态" in two columns: "显示与打印" and "输入" (the cold-junction
// adjustment and burn-out rows) in the first, "串行通讯" with the rows serial in the second.
// The page goes on in the layout returned with its "以太网" group.
DlgLayout SerialSystemColumns(DlgTemplate& t, const CPageFields& f, const CPrintGroupIds& print, int coldAdj,
                              int burnMode, std::initializer_list<int> serial);
