// What a page's reads left: for each member a read filled that must go back as read while it
// is unchanged (a code its list cannot give back, a value outside the range typed values keep
// to, a channel number no text names), the register value as read and what the read left in
// the member. A page owns one; it dies with the page.
#pragma once

#include <cstddef>
#include <unordered_map>

#include "platform/cstring.h"

class CReadSnapshot {
public:
    // owner: the object whose members are noted (the page); entries are keyed by a member's
    // place relative to it, so they speak for that object alone.
    explicit CReadSnapshot(const void* owner) : m_owner(owner) {}
    CReadSnapshot(const CReadSnapshot&) = delete;
    CReadSnapshot& operator=(const CReadSnapshot&) = delete;

    // A read brought raw into member and left there what it holds now (replaces an earlier one).
    void Note(const int& member, long long raw);
    void Note(const float& member, long long raw);
    void Note(const CString& member, long long raw);
    // The register value the last read brought into member, while member still holds what that
    // read left there.
    bool AsRead(const int& member, long long& raw) const;
    bool AsRead(const float& member, long long& raw) const;
    bool AsRead(const CString& member, long long& raw) const;
    // A person changed member: it goes out as it holds.
    void Forget(const void* member) { m_entries.erase(Place(member)); }
    // A file load put a value into member: the entry stays while member holds what the read
    // left there, and goes when the load changed it.
    template <class T>
    void Loaded(const T& member) {
        if (long long raw; !AsRead(member, raw)) Forget(&member);
    }
    bool Empty() const { return m_entries.empty(); }

private:
    struct Entry {
        long long raw;
        long long left;  // an int member's value, or a float member's bits
        CString text;    // a text member's value
    };
    std::ptrdiff_t Place(const void* member) const;
    const Entry* Find(const void* member) const;

    const void* m_owner;
    std::unordered_map<std::ptrdiff_t, Entry> m_entries;  // by Place()
};
