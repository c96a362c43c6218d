/*
 * Finds a key by exact, case-sensitive comparison; the first match in list order supplies both
 * pointers.
 */
#include "pages/controller/recordkeys.h"

#include <cstring>

CRegMemberRef FindRecordKey(const char* key, std::initializer_list<CRecordKey> keys) {
    CRegMemberRef ref;
    if (!key) return ref;
    for (const CRecordKey& k : keys)
        if (std::strcmp(k.key, key) == 0) {
            ref.pInt = k.pInt;
            ref.pFloat = k.pFloat;
            break;
        }
    return ref;
}
