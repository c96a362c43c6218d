// Contiguous registers read with function 3 and written with function 16,
// and the fields that lie in them. Registers of the block that no field
// covers go out as 0.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <new>
#include <utility>
#include <vector>

#include "pages/common/planpool.h"
#include "pages/common/regfield.h"

// A block's fields in the order added. A field never moves once added (makers return it for
// further detail), and fields are stored a few to a piece of the description's pool.
class CRegFieldList {
    static constexpr size_t kChunk = 8;
    struct Chunk {
        Chunk* next = nullptr;
        size_t count = 0;
        alignas(CRegField) unsigned char store[kChunk * sizeof(CRegField)];
        CRegField* At(size_t i) { return std::launder(reinterpret_cast<CRegField*>(store) + i); }
        const CRegField* At(size_t i) const { return std::launder(reinterpret_cast<const CRegField*>(store) + i); }
        PLANPOOL_NEW_DELETE
    };

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = CRegField;
        using difference_type = std::ptrdiff_t;
        using pointer = const CRegField*;
        using reference = const CRegField&;
        const_iterator() = default;
        explicit const_iterator(const Chunk* chunk) : m_chunk(chunk) {}
        reference operator*() const { return *m_chunk->At(m_item); }
        pointer operator->() const { return m_chunk->At(m_item); }
        const_iterator& operator++() {
            if (++m_item == m_chunk->count) m_chunk = m_chunk->next, m_item = 0;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++*this;
            return was;
        }
        bool operator==(const const_iterator& o) const { return m_chunk == o.m_chunk && m_item == o.m_item; }

    private:
        const Chunk* m_chunk = nullptr;
        size_t m_item = 0;
    };

    CRegFieldList() = default;
    CRegFieldList(const CRegFieldList& o) { *this = o; }
    CRegFieldList(CRegFieldList&& o) noexcept { Swap(o); }
    CRegFieldList& operator=(const CRegFieldList& o);
    CRegFieldList& operator=(CRegFieldList&& o) noexcept {
        if (this != &o) {
            Clear();
            Swap(o);
        }
        return *this;
    }
    ~CRegFieldList() { Clear(); }

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const_iterator begin() const { return const_iterator(m_first); }
    const_iterator end() const { return const_iterator(); }
    const CRegField& front() const { return *m_first->At(0); }
    const CRegField& back() const { return *m_last->At(m_last->count - 1); }
    // The field made in place.
    template <class... Args>
    CRegField& emplace_back(Args&&... args) {
        Chunk* c = Room();
        CRegField* f = ::new (static_cast<void*>(c->store + c->count * sizeof(CRegField)))
            CRegField(std::forward<Args>(args)...);
        ++c->count;
        ++m_size;
        return *f;
    }
    CRegField& push_back(const CRegField& f) { return emplace_back(f); }

private:
    Chunk* Room();
    void Clear();
    void Swap(CRegFieldList& o) noexcept {
        std::swap(m_first, o.m_first);
        std::swap(m_last, o.m_last);
        std::swap(m_size, o.m_size);
    }

    Chunk* m_first = nullptr;
    Chunk* m_last = nullptr;
    size_t m_size = 0;
};

class CRegBlock {
public:
    CRegBlock(int start, int count);

    int Start() const { return m_start; }
    int Count() const { return m_count; }
    const CRegFieldList& Fields() const { return m_fields; }

    // ---- makers: reg is the register number; each returns the field for further detail ------
    CRegField& Byte(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl);
    CRegField& Word(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl);
    CRegField& SWord(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl);
    CRegField& ByteWord(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl);
    // A signed byte (-128..127) in the low byte.
    CRegField& SByte(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl);
    // A drop-down list in the low byte (see CRegField::AsList for codes).
    CRegField& List(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl,
                    const CListTable* codes = nullptr);
    CRegField& Float(int reg, float& member, CItemLabel key, CItemLabel label, int ctrl);
    CRegField& FloatBE(int reg, float& member, CItemLabel key, CItemLabel label, int ctrl);
    CRegField& Long(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl);
    // Signed 32-bit in two registers, most significant byte first.
    CRegField& LongBE(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl);
    // A float travelling as integer x 10^decimals, in the integer form raw.
    CRegField& Scaled(int reg, RegEnc raw, int decimals, float& member, CItemLabel key, CItemLabel label, int ctrl);
    // The same with the decimal count held by another member (decoded first when in the same block).
    CRegField& ScaledBy(int reg, RegEnc raw, const int& decimals, float& member, CItemLabel key, CItemLabel label,
                        int ctrl);
    // Low byte / 100, rounded to nearest on writing.
    CRegField& Byte100(int reg, float& member, CItemLabel key, CItemLabel label, int ctrl);
    // Several members in one register, added with CRegField::Part.
    CRegField& Packed(int reg, RegEnc raw, CItemLabel label);
    CRegField& Text(int reg, int bytes, CString& member, CItemLabel key, CItemLabel label, int ctrl);
    CRegField& Const(int reg, int value);
    CRegField& Zero(int reg) { return Const(reg, 0); }

    // Runs when the block's request fails (after the link's message), with the request buffer
    // as the link left it: after an exception reply on the serial link the function | 0x80
    // stands at byte 1 and the exception code at byte 2.
    CRegBlock& OnFailure(std::function<void(const BYTE* reply)> fn) {
        m_onFailure = std::move(fn);
        return *this;
    }
    const std::function<void(const BYTE*)>& FailureHook() const { return m_onFailure; }
    // An instrument that refuses the block's write with exception `code` is answered by fn
    // alone: the link's own message for that refusal is not shown (other failures show it).
    CRegBlock& OnRefusal(int code, std::function<void()> fn) {
        m_nRefusalCode = code;
        m_onRefusal = std::move(fn);
        return *this;
    }
    int RefusalCode() const { return m_nRefusalCode; }
    const std::function<void()>& RefusalAnswer() const { return m_onRefusal; }

    // regs: the block's first register in a reply (byte 3) or a write request (byte 7);
    // snapshot: the page's (see CRegField::Decode). Scaled fields come last, so a decimal count
    // decoded from the same block applies.
    void Decode(const BYTE* regs, CReadSnapshot* snapshot) const;
    void Encode(BYTE* regs, const CReadSnapshot* snapshot) const;

    PLANPOOL_NEW_DELETE

private:
    // A field made in place; Placed() then checks that it lies inside the block.
    CRegField& Add(RegEnc enc, int reg, CItemLabel key, CItemLabel label, int ctrl) {
        return m_fields.emplace_back(enc, reg, key, label, ctrl);
    }
    CRegField& Placed(CRegField& f) const;

    int m_start;
    int m_count;
    CRegFieldList m_fields;
    std::function<void(const BYTE*)> m_onFailure;
    int m_nRefusalCode = 0;
    std::function<void()> m_onRefusal;
};
