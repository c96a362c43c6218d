// Contiguous registers read with function 3 and written with function 16,
// and the fields that lie in them. Registers of the block that no field
// covers go out as 0.
#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "pages/common/regfield.h"

// A block's fields in the order added. A field never moves once added (makers return it for
// further detail).
using CRegFieldList = std::deque<CRegField>;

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
    // An address shown in an IP-address control (see CRegField::ShowsAddress): no register of
    // its own, so it stands in an unsent block (CPagePlan::Unsent) beside the fields that carry it.
    CRegField& Address(int (&octets)[4], CItemLabel label, int ctrl);
    CRegField& Address(DWORD& address, CItemLabel label, int ctrl);
    CRegField& Address(int (&octets)[4], DWORD& shown, CItemLabel label, int ctrl);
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
