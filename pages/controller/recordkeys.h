// A loop record's fields by configuration-file key: each key with the member
// it names (exactly one of the two pointers set).
#pragma once

#include <initializer_list>

#include "pages/common/regfield.h"

struct CRecordKey {
    const char* key;
    int* pInt;
    float* pFloat;
};

// The member of `keys` that `key` names; empty for a null key or one not listed.
CRegMemberRef FindRecordKey(const char* key, std::initializer_list<CRecordKey> keys);
