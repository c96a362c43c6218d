#include "pages/controller/pidv16ctrlloop.h"

#include <cstring>

CRegMemberRef CPidV16CtrlLoop::FindMember(const char* key) {
    CRegMemberRef ref;
    if (!key) return ref;
    const struct {
        const char* key;
        int* pInt;
        float* pFloat;
    } fields[] = {{"PVin", &PVin, nullptr}, {"Pgain", &Pgain, nullptr}, {"FuncMode", &FuncMode, nullptr},
                  {"OutMode", &OutMode, nullptr}, {"T", &T, nullptr}, {"Low", &Low, nullptr},
                  {"Range", &Range, nullptr}, {"SF", &SF, nullptr}, {"SvType", &SvType, nullptr},
                  {"SV", nullptr, &SV}, {"P", nullptr, &P}, {"I", &I, nullptr}, {"D", &D, nullptr}};
    for (const auto& f : fields)
        if (std::strcmp(f.key, key) == 0) {
            ref.pInt = f.pInt;
            ref.pFloat = f.pFloat;
            break;
        }
    return ref;
}
