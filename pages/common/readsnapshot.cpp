/*
 * Remembers, per member of one owner, the raw register value and a copy of what the read left in
 * the member. AsRead gives the raw value back only while the member still equals that copy, so an
 * edited member stops matching even before Forget removes its entry.
 */
#include "pages/common/readsnapshot.h"

#include <cstdint>
#include <cstring>

namespace {
// Floats are compared by their bits, because a NaN does not equal itself and 0.0 equals -0.0.
long long FloatBits(const float& member) {
    std::uint32_t bits;
    std::memcpy(&bits, &member, sizeof bits);
    return bits;
}
}  // namespace

// Subtracted as integers, since pointer subtraction is defined only within one array.
std::ptrdiff_t CReadSnapshot::Place(const void* member) const {
    return static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(member) -
                                       reinterpret_cast<std::uintptr_t>(m_owner));
}

const CReadSnapshot::Entry* CReadSnapshot::Find(const void* member) const {
    if (m_entries.empty()) return nullptr;
    const auto it = m_entries.find(Place(member));
    return it == m_entries.end() ? nullptr : &it->second;
}

void CReadSnapshot::Note(const int& member, long long raw) { m_entries[Place(&member)] = Entry{raw, member, {}}; }

void CReadSnapshot::Note(const float& member, long long raw) {
    m_entries[Place(&member)] = Entry{raw, FloatBits(member), {}};
}

void CReadSnapshot::Note(const CString& member, long long raw) { m_entries[Place(&member)] = Entry{raw, 0, member}; }

bool CReadSnapshot::AsRead(const int& member, long long& raw) const {
    const Entry* e = Find(&member);
    if (!e || e->left != member) return false;
    raw = e->raw;
    return true;
}

bool CReadSnapshot::AsRead(const float& member, long long& raw) const {
    const Entry* e = Find(&member);
    if (!e || e->left != FloatBits(member)) return false;
    raw = e->raw;
    return true;
}

bool CReadSnapshot::AsRead(const CString& member, long long& raw) const {
    const Entry* e = Find(&member);
    if (!e || e->text != member) return false;
    raw = e->raw;
    return true;
}
