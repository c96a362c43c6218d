// Lists of the simple regulators' pages whose entries and codes differ.
#pragma once

#include "pages/common/listtable.h"

// "采样滤波": entries "1" to "5", the instrument holding the number itself (entry + 1).
extern const CListTable kSPidSampleFilterList;
