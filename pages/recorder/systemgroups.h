// Template groups the recorders' system pages share.
#pragma once

#include "platform/dlglayout.h"

class CPageFields;

// The controls of the display-and-printing fields.
struct CPrintGroupIds {
    int language, machineName, typeInt, startHour, startMinute, almType;
};

// Opens the group "显示与打印" with the language, machine name, printing interval, start time
// (hour and minute lists) and alarm printing rows; the page adds its own rows and ends it.
DlgLayout& BeginPrintGroup(DlgLayout& l, const CPageFields& f, const CPrintGroupIds& ids);
