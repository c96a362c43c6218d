/*
 * Maps configuration-file keys to the members of one PID loop record. The reference returned
 * points into this record, so it must not be used after the record is gone.
 */
#include "pages/controller/pidv16ctrlloop.h"

#include "pages/controller/recordkeys.h"

CRegMemberRef CPidV16CtrlLoop::FindMember(const char* key) {
    return FindRecordKey(key, {{"PVin", &PVin, nullptr}, {"Pgain", &Pgain, nullptr}, {"FuncMode", &FuncMode, nullptr},
                               {"OutMode", &OutMode, nullptr}, {"T", &T, nullptr}, {"Low", &Low, nullptr},
                               {"Range", &Range, nullptr}, {"SF", &SF, nullptr}, {"SvType", &SvType, nullptr},
                               {"SV", nullptr, &SV}, {"P", nullptr, &P}, {"I", &I, nullptr}, {"D", &D, nullptr}});
}
