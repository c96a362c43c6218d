/*
 * Makes the fields of one register block and moves the whole block between request bytes and page
 * members. Each maker adds a field, sets its details and passes it through the bounds check,
 * except the address makers, whose fields carry no register data. Decode and Encode then place
 * each field by its distance from the block's first register and leave the conversion to the
 * field.
 */
#include "pages/common/regblock.h"

#include <cstdio>
#include <cstdlib>

CRegBlock::CRegBlock(int start, int count) : m_start(start), m_count(count) {}

// Block 30+18 covers registers 30..47: a two-register float at 46 fits, while one at 47 would also
// need 48 and stops the program.
CRegField& CRegBlock::Placed(CRegField& f) const {
    if (f.Register() < m_start || f.Register() + f.RegCount() > m_start + m_count) {
        // A description error: a field outside its block would corrupt the request.
        std::fprintf(stderr, "register %d outside block %d+%d\n", f.Register(), m_start, m_count);
        std::abort();
    }
    return f;
}

CRegField& CRegBlock::Byte(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl) {
    return Placed(Add(RegEnc::kByte, reg, key, label, ctrl).Bind(member));
}

CRegField& CRegBlock::Word(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl) {
    return Placed(Add(RegEnc::kWord, reg, key, label, ctrl).Bind(member));
}

CRegField& CRegBlock::SWord(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl) {
    return Placed(Add(RegEnc::kSWord, reg, key, label, ctrl).Bind(member));
}

CRegField& CRegBlock::ByteWord(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl) {
    return Placed(Add(RegEnc::kByteWord, reg, key, label, ctrl).Bind(member));
}

CRegField& CRegBlock::SByte(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl) {
    return Placed(Add(RegEnc::kSByte, reg, key, label, ctrl).Bind(member));
}

CRegField& CRegBlock::List(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl,
                           const CListTable* codes) {
    // AsList comes after Byte, because binding the member marks the field as an edit box and
    // AsList replaces that mark.
    return Byte(reg, member, key, label, ctrl).AsList(codes);
}

CRegField& CRegBlock::Float(int reg, float& member, CItemLabel key, CItemLabel label, int ctrl) {
    return Placed(Add(RegEnc::kFloat, reg, key, label, ctrl).Bind(member));
}

CRegField& CRegBlock::FloatBE(int reg, float& member, CItemLabel key, CItemLabel label, int ctrl) {
    return Placed(Add(RegEnc::kFloatBE, reg, key, label, ctrl).Bind(member));
}

CRegField& CRegBlock::Long(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl) {
    return Placed(Add(RegEnc::kLong, reg, key, label, ctrl).Bind(member));
}

CRegField& CRegBlock::LongBE(int reg, int& member, CItemLabel key, CItemLabel label, int ctrl) {
    return Placed(Add(RegEnc::kLongBE, reg, key, label, ctrl).Bind(member));
}

CRegField& CRegBlock::Scaled(int reg, RegEnc raw, int decimals, float& member, CItemLabel key, CItemLabel label,
                             int ctrl) {
    // Raw comes before the check because the width of a scaled field follows its raw form: two
    // registers for kLong and kLongBE, otherwise one.
    return Placed(Add(RegEnc::kScaled, reg, key, label, ctrl).Raw(raw).Decimals(decimals).Bind(member));
}

CRegField& CRegBlock::ScaledBy(int reg, RegEnc raw, const int& decimals, float& member, CItemLabel key,
                               CItemLabel label, int ctrl) {
    return Placed(Add(RegEnc::kScaled, reg, key, label, ctrl).Raw(raw).DecimalsFrom(decimals).Bind(member));
}

CRegField& CRegBlock::Byte100(int reg, float& member, CItemLabel key, CItemLabel label, int ctrl) {
    // The value 1.25 travels as 125, and one byte limits the field to 0.00..2.55.
    return Scaled(reg, RegEnc::kByte, 2, member, key, label, ctrl);
}

CRegField& CRegBlock::Packed(int reg, RegEnc raw, CItemLabel label) {
    // No member is bound and no key given here; the parts added later bring both.
    return Placed(Add(RegEnc::kPacked, reg, nullptr, label, 0).Raw(raw));
}

CRegField& CRegBlock::Text(int reg, int bytes, CString& member, CItemLabel key, CItemLabel label, int ctrl) {
    // The byte width has to be set before the check: 5 bytes take 3 registers.
    return Placed(Add(RegEnc::kText, reg, key, label, ctrl).Bytes(bytes).Bind(member));
}

CRegField& CRegBlock::Const(int reg, int value) {
    return Placed(Add(RegEnc::kConst, reg, nullptr, nullptr, 0).Value(value));
}

CRegField& CRegBlock::Address(int (&octets)[4], CItemLabel label, int ctrl) {
    // The start register only fills the argument, so there is no bounds check; decoding skips the
    // field and encoding leaves before it writes.
    return Add(RegEnc::kConst, m_start, nullptr, label, ctrl).ShowsAddress(octets);
}

CRegField& CRegBlock::Address(DWORD& address, CItemLabel label, int ctrl) {
    return Add(RegEnc::kConst, m_start, nullptr, label, ctrl).ShowsAddress(address);
}

CRegField& CRegBlock::Address(int (&octets)[4], DWORD& shown, CItemLabel label, int ctrl) {
    return Add(RegEnc::kConst, m_start, nullptr, label, ctrl).ShowsAddress(octets, shown);
}

void CRegBlock::Decode(const BYTE* regs, CReadSnapshot* snapshot) const {
    // The first pass takes the unscaled fields and the second the scaled ones, so the order in
    // which a page adds them does not matter.
    for (int pass = 0; pass < 2; ++pass)
        for (const CRegField& f : m_fields)
            if ((f.Encoding() == RegEnc::kScaled) == (pass == 1))
                f.Decode(regs + 2 * (f.Register() - m_start), snapshot);
}

// Register 33 of a block starting at 30 is written from byte 6. Bytes that no field covers are not
// touched, so the caller's buffer must already hold their zeros.
void CRegBlock::Encode(BYTE* regs, const CReadSnapshot* snapshot) const {
    for (const CRegField& f : m_fields) f.Encode(regs + 2 * (f.Register() - m_start), snapshot);
}
