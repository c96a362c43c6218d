#include "pages/common/regblock.h"

#include <cstdio>
#include <cstdlib>

CRegFieldList& CRegFieldList::operator=(const CRegFieldList& o) {
    if (this == &o) return *this;
    m_chunks.clear();
    m_size = 0;
    for (const CRegField& f : o) push_back(f);
    return *this;
}

CRegField& CRegFieldList::push_back(CRegField f) {
    if (m_chunks.empty() || m_chunks.back().size() == kChunk) {
        m_chunks.emplace_back();
        m_chunks.back().reserve(kChunk);
    }
    ++m_size;
    return m_chunks.back().emplace_back(std::move(f));
}

CRegBlock::CRegBlock(int start, int count) : m_start(start), m_count(count) {}

CRegField& CRegBlock::Add(CRegField f) {
    if (f.Register() < m_start || f.Register() + f.RegCount() > m_start + m_count) {
        // A description error: a field outside its block would corrupt the request.
        std::fprintf(stderr, "register %d outside block %d+%d\n", f.Register(), m_start, m_count);
        std::abort();
    }
    return m_fields.push_back(std::move(f));
}

CRegField& CRegBlock::Byte(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl) {
    return Add(CRegField(RegEnc::kByte, reg, key, label, ctrl)).Bind(member);
}

CRegField& CRegBlock::Word(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl) {
    return Add(CRegField(RegEnc::kWord, reg, key, label, ctrl)).Bind(member);
}

CRegField& CRegBlock::SWord(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl) {
    return Add(CRegField(RegEnc::kSWord, reg, key, label, ctrl)).Bind(member);
}

CRegField& CRegBlock::ByteWord(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl) {
    return Add(CRegField(RegEnc::kByteWord, reg, key, label, ctrl)).Bind(member);
}

CRegField& CRegBlock::SByte(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl) {
    return Add(CRegField(RegEnc::kSByte, reg, key, label, ctrl)).Bind(member);
}

CRegField& CRegBlock::List(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl,
                           const CListTable* codes) {
    return Byte(reg, member, key, label, ctrl).AsList(codes);
}

CRegField& CRegBlock::Float(int reg, float& member, CItemLabel key, CItemLabel label, int ctrl) {
    return Add(CRegField(RegEnc::kFloat, reg, key, label, ctrl)).Bind(member);
}

CRegField& CRegBlock::FloatBE(int reg, float& member, CItemLabel key, CItemLabel label, int ctrl) {
    return Add(CRegField(RegEnc::kFloatBE, reg, key, label, ctrl)).Bind(member);
}

CRegField& CRegBlock::Long(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl) {
    return Add(CRegField(RegEnc::kLong, reg, key, label, ctrl)).Bind(member);
}

CRegField& CRegBlock::LongBE(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl) {
    return Add(CRegField(RegEnc::kLongBE, reg, key, label, ctrl)).Bind(member);
}

CRegField& CRegBlock::Scaled(int reg, RegEnc raw, int decimals, float& member, CItemLabel key, CItemLabel label,
                             int ctrl) {
    CRegField f(RegEnc::kScaled, reg, key, label, ctrl);
    f.Raw(raw).Decimals(decimals).Bind(member);
    return Add(f);
}

CRegField& CRegBlock::ScaledBy(int reg, RegEnc raw, const int& decimals, float& member, CItemLabel key,
                               CItemLabel label, int ctrl) {
    CRegField f(RegEnc::kScaled, reg, key, label, ctrl);
    f.Raw(raw).DecimalsFrom(decimals).Bind(member);
    return Add(f);
}

CRegField& CRegBlock::Byte100(int reg, float& member, CItemLabel key, CItemLabel label, int ctrl) {
    return Scaled(reg, RegEnc::kByte, 2, member, key, label, ctrl);
}

CRegField& CRegBlock::Packed(int reg, RegEnc raw, CItemLabel label) {
    CRegField f(RegEnc::kPacked, reg, nullptr, label, 0);
    f.Raw(raw);
    return Add(f);
}

CRegField& CRegBlock::Text(int reg, int bytes, CString& member, CItemLabel key, CItemLabel label, int ctrl) {
    CRegField f(RegEnc::kText, reg, key, label, ctrl);
    f.Bytes(bytes).Bind(member);
    return Add(f);
}

CRegField& CRegBlock::Const(int reg, int value) {
    CRegField f(RegEnc::kConst, reg, nullptr, nullptr, 0);
    f.Value(value);
    return Add(f);
}

void CRegBlock::Decode(const BYTE* regs) const {
    for (int pass = 0; pass < 2; ++pass)
        for (const CRegField& f : m_fields)
            if ((f.Encoding() == RegEnc::kScaled) == (pass == 1)) f.Decode(regs + 2 * (f.Register() - m_start));
}

void CRegBlock::Encode(BYTE* regs) const {
    for (const CRegField& f : m_fields) f.Encode(regs + 2 * (f.Register() - m_start));
}
