/*
 * Carries one value between register bytes, the page member bound to the field, and the dialog
 * control. Decode fills the member from a reply, Exchange moves it to or from the control, Check
 * tests it and Encode writes it into a request. They share the page's snapshot: Decode notes
 * values that must go back as read, Exchange drops a note when the value is changed in the dialog,
 * and Check and Encode consult what is left. The maker methods only record settings and return the
 * field for chaining, so they belong before the first use.
 */
#include "pages/common/regfield.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <span>

#include "core/numcodec.h"
#include "pages/common/listtable.h"
#include "pages/common/readsnapshot.h"
#include "pages/common/shownrecord.h"
#include "platform/ddx.h"

namespace {

using numcodec::kMaxDecimals;
using numcodec::kPow10;

const char kRangeFormat[] = "%s超出范围(%s～%s)";
const char kChooseFormat[] = "请选择%s";

// Bytes 01 2C give 300 as kWord but 44 as kByte, which ignores the high byte; a low byte of FE
// gives -2 as kSByte. An encoding that is no integer form gives 0.
long long ReadInt(RegEnc enc, const BYTE* d) {
    switch (enc) {
    case RegEnc::kByte:
    case RegEnc::kByteWord: return d[1];
    case RegEnc::kWord: return d[0] * 256 + d[1];
    case RegEnc::kSWord: return numcodec::GetBE16(d);
    case RegEnc::kSByte: return static_cast<int8_t>(d[1]);
    case RegEnc::kLong: {
        int32_t v;
        numcodec::SwapWordBytes(d, &v);
        return v;
    }
    case RegEnc::kLongBE: {
        int32_t v;
        numcodec::ReverseBytes4(d, &v);
        return v;
    }
    default: return 0;
    }
}

void WriteInt(RegEnc enc, long long value, BYTE* d) {
    switch (enc) {
    case RegEnc::kByte:
    case RegEnc::kSByte:
        d[0] = 0;
        d[1] = static_cast<BYTE>(value & 0xFF);
        break;
    // Both bytes are written for kByteWord too, although ReadInt takes only its low byte; Check
    // holds such a value to 0..255 by default.
    case RegEnc::kByteWord:
    case RegEnc::kWord:
    case RegEnc::kSWord:
        numcodec::PutBE16(d, static_cast<int>(value));
        break;
    case RegEnc::kLong: {
        int32_t v = static_cast<int32_t>(value);
        numcodec::SwapWordBytes(&v, d);
        break;
    }
    case RegEnc::kLongBE: {
        int32_t v = static_cast<int32_t>(value);
        numcodec::ReverseBytes4(&v, d);
        break;
    }
    default: break;
    }
}

// An integer register value shown with n decimals ("-327.68").
CString ScaledText(long long raw, int n) {
    if (n == 0) return CString::Formatted("%lld", raw);
    long long div = 1;
    for (int i = 0; i < n; ++i) div *= 10;
    unsigned long long mag = raw < 0 ? static_cast<unsigned long long>(-raw) : static_cast<unsigned long long>(raw);
    // The sign is printed on its own because the whole part may be 0: raw -5 with two decimals
    // splits into 0 and 05 and shows as -0.05.
    return CString::Formatted("%s%llu.%0*llu", raw < 0 ? "-" : "", mag / static_cast<unsigned long long>(div), n,
                              mag % static_cast<unsigned long long>(div));
}

CString RangeError(const char* label, const CString& lo, const CString& hi) {
    return CString::Formatted(kRangeFormat, label, lo.GetString(), hi.GetString());
}

// The control into member through exchange; a value that differs from what the member held
// (or a pick, for a list) drops what the snapshot holds for it.
template <class T, class Fn>
void Take(CDataExchange* pDX, T& member, CReadSnapshot* snapshot, Fn&& exchange) {
    // Without a snapshot, or while the control is being filled, there is no note to drop.
    if (!pDX->m_bSaveAndValidate || !snapshot) {
        exchange();
        return;
    }
    const T was = member;
    const bool picked = exchange();
    // Comparing bytes lets a NaN that kept its bits count as unchanged. It also limits T to plain
    // types such as the int and float used here.
    if (picked || std::memcmp(&was, &member, sizeof was) != 0) snapshot->Forget(&member);
}

void ExchangeList(CDataExchange* pDX, int ctrl, int& member, CReadSnapshot* snapshot) {
    if (!pDX->m_bSaveAndValidate) {
        int shown = member;  // no entry for it: nothing chosen
        DDX_CBIndex(pDX, ctrl, shown);
        return;
    }
    Take(pDX, member, snapshot, [&] {
        // Starts at -1 rather than at the member, so that an empty selection can be told from a
        // chosen entry.
        int sel = -1;
        DDX_CBIndex(pDX, ctrl, sel);
        if (sel >= 0) member = sel;  // nothing chosen keeps what the member holds
        // A pick drops the note even when the index stays the same, so the entry's own code goes
        // out instead of the value read.
        return DDX_CBPicked(pDX, ctrl);
    });
}

void ExchangeInt(CDataExchange* pDX, int ctrl, RegBind bind, int& member, CReadSnapshot* snapshot) {
    // A packed part may have no control; its member then keeps what it holds.
    if (ctrl == 0) return;
    switch (bind) {
    case RegBind::kList: ExchangeList(pDX, ctrl, member, snapshot); break;
    case RegBind::kCheck:
        Take(pDX, member, snapshot, [&] {
            DDX_Check(pDX, ctrl, member);
            return false;
        });
        break;
    case RegBind::kEditInt:
        Take(pDX, member, snapshot, [&] {
            DDX_Text(pDX, ctrl, member);
            return false;
        });
        break;
    default: break;
    }
}

}  // namespace

// For a plain integer field the raw form equals the encoding, which lets RawMin and RawMax look at
// m_raw alone. Scaled and packed fields start as one byte until Raw names their form.
CRegField::CRegField(RegEnc enc, int reg, CItemLabel key, CItemLabel label, int ctrl)
    : m_enc(enc), m_raw(enc == RegEnc::kScaled || enc == RegEnc::kPacked ? RegEnc::kByte : enc), m_reg(reg),
      m_key(key), m_label(label), m_ctrl(ctrl) {}

// Gives an empty text rather than null, because the result goes into %s formats.
const char* CRegField::Label() const {
    const char* text = m_label.Text();
    return text ? text : "";
}

const char* CRegField::Name() const {
    const char* text = m_label.Name();
    return text ? text : "";
}

// Binding picks the edit box as the default control, so AsList and AsCheck must be called after it
// or their choice is overwritten.
CRegField& CRegField::Bind(int& member) {
    m_pInt = &member;
    m_bind = RegBind::kEditInt;
    return *this;
}

CRegField& CRegField::Bind(float& member) {
    m_pFloat = &member;
    m_bind = RegBind::kEditFloat;
    return *this;
}

CRegField& CRegField::Bind(CString& member) {
    m_pText = &member;
    m_bind = RegBind::kEditText;
    return *this;
}

CRegField& CRegField::AsList(const CListTable* codes) {
    m_bind = RegBind::kList;
    // A table without codes only supplies the entry texts; the member then maps to the register
    // value directly, less the offset.
    m_codes = codes && codes->HasCodes() ? codes : nullptr;
    if (codes) m_entries.table = codes;
    return *this;
}

CRegField& CRegField::Entries(const CListTable& table) {
    m_entries.table = &table;
    return *this;
}

CRegField& CRegField::Entries(std::initializer_list<const char*> texts) {
    m_entries.texts.assign(texts);
    return *this;
}

CRegField& CRegField::AsCheck() {
    m_bind = RegBind::kCheck;
    return *this;
}

CRegField& CRegField::ShowsAddress(int (&octets)[4]) {
    m_bind = RegBind::kAddress;
    m_pOctets = octets;
    return *this;
}

CRegField& CRegField::ShowsAddress(DWORD& address) {
    m_bind = RegBind::kAddress;
    m_pAddress = &address;
    return *this;
}

// The octets stay the stored value; shown only remembers the address last exchanged with the
// control.
CRegField& CRegField::ShowsAddress(int (&octets)[4], DWORD& shown) {
    m_pAddressShown = &shown;
    return ShowsAddress(octets);
}

// For a scaled field the bounds count register units: with two decimals, 0..10000 allows
// 0.00..100.00. For a plain integer they apply to the member, offset included. A range also makes
// Decode note what it read, so an out-of-range value from the instrument can pass Check while
// unchanged. A list is not held to these bounds, only its noting changes.
CRegField& CRegField::Range(long long lo, long long hi) {
    m_hasRange = true;
    m_lo = lo;
    m_hi = hi;
    return *this;
}

CRegField& CRegField::Raw(RegEnc raw) {
    m_raw = raw;
    return *this;
}

// Clears the member given to DecimalsFrom, which would otherwise take precedence over the fixed
// count.
CRegField& CRegField::Decimals(int fixed) {
    m_decimals = fixed;
    m_pDecimals = nullptr;
    return *this;
}

// The count is looked up at each use, so the member must live as long as the field, and a change
// to it alters how the same float is encoded.
CRegField& CRegField::DecimalsFrom(const int& member) {
    m_pDecimals = &member;
    return *this;
}

CRegField& CRegField::Bytes(int width) {
    m_width = width;
    return *this;
}

CRegField& CRegField::CutToWidth() {
    m_cut = true;
    return *this;
}

CRegField& CRegField::Value(int constant) {
    m_const = constant;
    return *this;
}

// The member holds the register value plus this offset: with offset 1, register 0 reads as 1 and a
// member of 1 is sent as 0.
CRegField& CRegField::Offset(int shown) {
    m_offset = shown;
    return *this;
}

// CutToWidth alone shortens only what is sent; with this flag Exchange shortens the member as well
// when it saves.
CRegField& CRegField::KeepCut() {
    m_keepCut = true;
    return CutToWidth();
}

// The first entry stands for the member value first: with first 5, a member of 7 selects entry 2.
CRegField& CRegField::ListFrom(int first, const CListTable& entries) {
    m_listFrom = true;
    m_listFirst = first;
    return Entries(entries);
}

// Changes only how Exchange treats the control; Decode, Encode and Check go on treating the member
// by its binding.
CRegField& CRegField::InList() {
    m_inList = true;
    return *this;
}

// From here on Exchange moves this text instead of the bound member, while Decode and Encode still
// use the member.
CRegField& CRegField::ShownAsText(CString& text) {
    m_pShownText = &text;
    return *this;
}

CRegField& CRegField::InUnits(int decimals, CShownRecord& shown) {
    // The count later indexes the power table, so one outside the table becomes 0.
    m_unitDecimals = decimals >= 0 && decimals <= kMaxDecimals ? decimals : 0;
    m_pUnits = &shown;
    return *this;
}

CRegField& CRegField::InUnits(int decimals, CShownRecord& shown, int (*round)(float typed)) {
    m_unitsRound = round;
    return InUnits(decimals, shown);
}

// Decode divides by the weight, so a weight below 1 is raised to 1. A modulus of 0 or less means
// the part has no upper neighbour to cut off.
CRegField& CRegField::Part(int& member, int weight, int modulus, int ctrl, RegBind bind, const char* key) {
    m_parts.push_back(PackedPart{&member, weight < 1 ? 1 : weight, modulus, ctrl, bind, key});
    return *this;
}

CRegField& CRegField::Finite() {
    m_finite = true;
    return *this;
}

// The part setters act on the part added last, and do nothing while there is none.
CRegField& CRegField::PartLabel(const char* label) {
    if (m_parts.empty()) return *this;
    m_parts.back().label = label;
    m_parts.back().pieces = CItemLabel(label);
    return *this;
}

CRegField& CRegField::PartLabel(const CItemLabel& label) {
    if (m_parts.empty()) return *this;
    m_parts.back().label = label.Text();
    m_parts.back().pieces = label;
    return *this;
}

CRegField& CRegField::PartCodes(const CListTable* codes) {
    if (m_parts.empty()) return *this;
    // As with a whole-field list, a table without codes gives texts only, and the part's value is
    // then the number in the register.
    m_parts.back().codes = codes && codes->HasCodes() ? codes : nullptr;
    if (codes) m_parts.back().entries.table = codes;
    return *this;
}

CRegField& CRegField::PartEntries(const CListTable& table) {
    if (!m_parts.empty()) m_parts.back().entries.table = &table;
    return *this;
}

CRegField& CRegField::PartEntries(std::initializer_list<const char*> texts) {
    if (!m_parts.empty()) m_parts.back().entries.texts.assign(texts);
    return *this;
}

bool CListEntries::Empty() const { return !table && texts.empty(); }

std::vector<CString> CListEntries::Items() const {
    // A table wins over a list of texts when both are set.
    if (table) return table->Items();
    return {texts.begin(), texts.end()};
}

int CRegField::RegCount() const {
    switch (m_enc) {
    case RegEnc::kFloat:
    case RegEnc::kFloatBE:
    case RegEnc::kLong:
    case RegEnc::kLongBE: return 2;
    case RegEnc::kScaled:
    case RegEnc::kPacked: return m_raw == RegEnc::kLong || m_raw == RegEnc::kLongBE ? 2 : 1;
    // Rounds an odd byte count up: 5 bytes take 3 registers.
    case RegEnc::kText: return (m_width + 1) / 2;
    default: return 1;
    }
}

// The field's own key is tried before those of its parts, and the first match wins. A part fills
// only the int pointer.
CRegMemberRef CRegField::FindMember(const char* key) const {
    CRegMemberRef ref;
    if (!key) return ref;
    const char* own = Key();
    if (own && std::strcmp(own, key) == 0) {
        ref.pInt = m_pInt;
        ref.pFloat = m_pFloat;
        ref.pText = m_pText;
        return ref;
    }
    for (const PackedPart& p : m_parts)
        if (p.key && std::strcmp(p.key, key) == 0) {
            ref.pInt = p.member;
            return ref;
        }
    return ref;
}

// Limits of what the raw form can carry, used where no range applies; the unsigned forms start at
// 0.
long long CRegField::RawMin() const {
    switch (m_raw) {
    case RegEnc::kSWord: return SHRT_MIN;
    case RegEnc::kSByte: return SCHAR_MIN;
    case RegEnc::kLong:
    case RegEnc::kLongBE: return INT_MIN;
    default: return 0;
    }
}

long long CRegField::RawMax() const {
    switch (m_raw) {
    case RegEnc::kByte:
    case RegEnc::kByteWord: return 255;
    case RegEnc::kWord: return 65535;
    case RegEnc::kSWord: return SHRT_MAX;
    case RegEnc::kSByte: return SCHAR_MAX;
    default: return INT_MAX;
    }
}

// Guards the power table too: the count may come from a register and hold a number the table has
// no entry for.
int CRegField::EffectiveDecimals() const {
    int n = m_pDecimals ? *m_pDecimals : m_decimals;
    return n >= 0 && n <= kMaxDecimals ? n : 0;  // a count it cannot be leaves the value unscaled
}

void CRegField::Decode(const BYTE* data, CReadSnapshot* snapshot) const {
    switch (m_enc) {
    case RegEnc::kFloat:
    case RegEnc::kFloatBE:
        if (!m_pFloat) break;
        if (m_enc == RegEnc::kFloat) numcodec::SwapWordBytes(data, m_pFloat);
        else numcodec::ReverseBytes4(data, m_pFloat);
        NoteNotFinite(snapshot);
        break;
    case RegEnc::kScaled:
        if (m_pFloat) {
            const long long raw = ReadInt(m_raw, data);
            *m_pFloat = static_cast<float>(raw) / kPow10[EffectiveDecimals()];
            // The integer itself is noted, not the float, so Check can later compare it with the
            // integer the member would send.
            NoteRead(raw, snapshot);
        }
        break;
    case RegEnc::kPacked: {
        long long v = ReadInt(m_raw, data);
        for (const PackedPart& p : m_parts) {
            // Dividing drops the lower parts and the modulus drops the higher ones. With weight 1,
            // modulus 16 and weight 16, modulus 0, a value of 53 gives 5 (53 % 16) and 3 (53 /
            // 16).
            long long part = v / p.weight;
            if (p.modulus > 0) part %= p.modulus;
            if (p.codes) {
                *p.member = p.codes->IndexOfCode(static_cast<int>(part));
                NoteListRead(*p.member, static_cast<int>(part), p.codes, 0, snapshot);
            } else {
                *p.member = static_cast<int>(part);
            }
        }
        break;
    }
    case RegEnc::kText:
        if (m_pText) {
            // The text ends at the first zero byte or at the full width, so a text that fills its
            // registers needs no terminator.
            int n = 0;
            while (n < m_width && data[n] != 0) ++n;
            *m_pText = CString(reinterpret_cast<const char*>(data), n);
        }
        break;
    case RegEnc::kConst: break;
    default:
        if (!m_pInt) break;
        if (m_bind == RegBind::kList && m_codes) {
            const int code = static_cast<int>(ReadInt(m_enc, data));
            *m_pInt = m_codes->IndexOfCode(code);
            NoteListRead(*m_pInt, code, m_codes, 0, snapshot);
        } else {
            const long long raw = ReadInt(m_enc, data);
            *m_pInt = static_cast<int>(raw + m_offset);
            // A list without a range is noted only if its member cannot give the value back. With
            // offset -1, register 0 becomes -1, the mark for nothing chosen, so the 0 is noted and
            // can still be returned.
            if (m_bind == RegBind::kList && !m_hasRange)
                NoteListRead(*m_pInt, static_cast<int>(raw), nullptr, m_offset, snapshot);
            else
                NoteRead(raw, snapshot);  // a ranged list too: it goes back as read
        }
        break;
    }
}

void CRegField::Encode(BYTE* data, const CReadSnapshot* snapshot) const {
    if (m_bind == RegBind::kAddress) return;  // the fields that carry the address write it
    switch (m_enc) {
    case RegEnc::kFloat:
    case RegEnc::kFloatBE: {
        if (!m_pFloat) break;
        float out = *m_pFloat;
        if (long long bits; m_finite && snapshot && snapshot->AsRead(*m_pFloat, bits)) {
            const auto raw = static_cast<uint32_t>(bits);  // the bits read, a NaN's own included
            std::memcpy(&out, &raw, sizeof out);
        }
        if (m_enc == RegEnc::kFloat) numcodec::SwapWordBytes(&out, data);
        else numcodec::ReverseBytes4(&out, data);
        break;
    }
    case RegEnc::kScaled:
        // Rounded because the product may fall just short of the whole number, and a plain cast
        // would then send one less. The count in force now decides the result: 12.34 goes out as
        // 1234 with two decimals and as 123 with one.
        if (m_pFloat) WriteInt(m_raw, numcodec::RoundToInt(*m_pFloat * kPow10[EffectiveDecimals()]), data);
        break;
    case RegEnc::kPacked: {
        long long v = 0;
        for (const PackedPart& p : m_parts) {
            const int code = p.codes ? ListSent(*p.member, p.codes, 0, snapshot) : *p.member;
            // The reverse of the split in Decode: 5 * 1 + 3 * 16 gives 53. The modulus is not
            // applied here, so a part that Check would refuse spills into its neighbour.
            v += static_cast<long long>(code) * p.weight;
        }
        WriteInt(m_raw, v, data);
        break;
    }
    case RegEnc::kText: {
        // Clears whole registers, so a short text is zero-filled and an odd width leaves no stale
        // last byte.
        std::memset(data, 0, static_cast<size_t>(RegCount() * 2));
        if (m_pText) {
            int n = m_pText->GetLength() < m_width ? m_pText->GetLength() : m_width;
            // Counts whole characters when the text may be cut, so that a multi-byte character is
            // not split at the width.
            if (m_cut) n = numcodec::WholeCharsWithin(*m_pText, m_width);
            std::memcpy(data, m_pText->GetString(), static_cast<size_t>(n));
        }
        break;
    }
    case RegEnc::kConst: WriteInt(RegEnc::kWord, m_const, data); break;
    default:
        // A list goes through ListSent so that a noted value can replace the member; other
        // integers only lose their offset.
        if (!m_pInt) break;
        if (m_bind == RegBind::kList)
            WriteInt(m_enc, ListSent(*m_pInt, m_codes, m_offset, snapshot), data);
        else
            WriteInt(m_enc, static_cast<long long>(*m_pInt) - m_offset, data);
        break;
    }
}

bool CRegField::CheckInt(long long value, long long lo, long long hi, CString& error) const {
    if (value >= lo && value <= hi) return true;
    error = RangeError(Label(), CString::Formatted("%lld", lo), CString::Formatted("%lld", hi));
    return false;
}

// A finite reading clears the note of an earlier one. For a non-finite reading the raw value noted
// is the float's own bits, which Encode copies back.
void CRegField::NoteNotFinite(CReadSnapshot* snapshot) const {
    if (!m_finite || !snapshot) return;
    if (std::isfinite(*m_pFloat)) {
        snapshot->Forget(m_pFloat);
        return;
    }
    uint32_t bits;
    std::memcpy(&bits, m_pFloat, sizeof bits);
    snapshot->Note(*m_pFloat, bits);
}

// Without a range Check accepts whatever the raw form can carry, so there is nothing to exempt and
// no note is made.
void CRegField::NoteRead(long long raw, CReadSnapshot* snapshot) const {
    if (!m_hasRange || !snapshot) return;
    if (m_pInt) snapshot->Note(*m_pInt, raw);
    else if (m_pFloat) snapshot->Note(*m_pFloat, raw);
}

// The member must be unchanged and must also still stand for the same register value. If 500 was
// read with one decimal as 50.0 and the count is now 2, the member would send 5000, so the
// exemption ends and the range applies again.
bool CRegField::AsRead(long long raw, const CReadSnapshot* snapshot) const {
    if (!m_hasRange || !snapshot) return false;
    long long read = 0;
    if (m_pInt) return snapshot->AsRead(*m_pInt, read) && read == raw;
    return m_pFloat && snapshot->AsRead(*m_pFloat, read) && read == raw;
}

// Stops at the first value that does not pass and puts its message in error; on success error is
// left alone.
bool CRegField::Check(CString& error, const CReadSnapshot* snapshot) const {
    long long read = 0;
    switch (m_enc) {
    case RegEnc::kFloat:
    case RegEnc::kFloatBE:
        // A value read that is no finite number goes back as read while unchanged.
        if (m_finite && m_pFloat && !std::isfinite(*m_pFloat) && !(snapshot && snapshot->AsRead(*m_pFloat, read))) {
            error = RangeError(Label(), CString::Formatted("%g", -FLT_MAX), CString::Formatted("%g", FLT_MAX));
            return false;
        }
        return true;
    case RegEnc::kConst: return true;
    case RegEnc::kScaled: {
        if (!m_pFloat) return true;
        const int n = EffectiveDecimals();
        // The same product that Encode rounds, so the test is on the number that would go out. It
        // must be known to be finite before llround, whose result is unspecified for a NaN or
        // infinity.
        const double scaled = static_cast<double>(*m_pFloat * kPow10[n]);
        // A value still as read is excused from the range but not from the limits of its raw form.
        const bool ranged = m_hasRange && !(std::isfinite(scaled) && AsRead(std::llround(scaled), snapshot));
        const long long lo = ranged ? m_lo : RawMin();
        const long long hi = ranged ? m_hi : RawMax();
        if (std::isfinite(scaled) && std::llround(scaled) >= lo && std::llround(scaled) <= hi) return true;
        // The bounds are shown in the unit of the control: 0 and 10000 with two decimals appear as
        // 0.00 and 100.00.
        error = RangeError(Label(), ScaledText(lo, n), ScaledText(hi, n));
        return false;
    }
    case RegEnc::kPacked: {
        long long total = 0;
        for (const PackedPart& p : m_parts) {
            const int v = *p.member;
            const char* label = p.label ? p.label : Label();
            // Adds the code noted at the read, because that is what Encode will send for this
            // part.
            if (p.codes && snapshot && snapshot->AsRead(*p.member, read)) {
                total += read * p.weight;
                continue;
            }
            if (p.bind == RegBind::kList && v == -1) {
                error = CString::Formatted(kChooseFormat, label);
                return false;
            }
            // A modulus of 16 allows 0..15. Without one the raw form sets the limit: weight 16 in
            // one byte gives 255 / 16 = 15.
            const long long top = p.modulus > 0 ? p.modulus - 1 : RawMax() / p.weight;
            int code = v;
            if (p.codes) {
                // The member of a coded part is an entry index, so the limits in the message count
                // entries and not codes.
                if (!ListCode(v, p.codes, 0, code)) {
                    error = RangeError(label, "0", CString::Formatted("%d", p.codes->GetCount() - 1));
                    return false;
                }
                total += static_cast<long long>(code) * p.weight;
                continue;
            }
            if (code < 0 || code > top) {
                error = RangeError(label, "0", CString::Formatted("%lld", top));
                return false;
            }
            total += static_cast<long long>(code) * p.weight;
        }
        // Parts that each fit may still be too much together: in one byte, 255 at weight 1 and 15
        // at weight 16 add up to 495.
        return CheckInt(total, RawMin(), RawMax(), error);
    }
    case RegEnc::kText:
        // A text that may be cut is not refused for its length.
        if (m_pText && !m_cut && m_pText->GetLength() > m_width) {
            error = RangeError(Label(), "0", CString::Formatted("%d", m_width));
            return false;
        }
        return true;
    default: break;
    }
    if (!m_pInt) return true;
    const int v = *m_pInt;
    if (m_bind == RegBind::kList) {
        if (snapshot && snapshot->AsRead(*m_pInt, read)) return true;  // goes back as read
        if (v == -1) {
            error = CString::Formatted(kChooseFormat, Label());
            return false;
        }
        if (m_codes) return CheckInt(v, 0, m_codes->GetCount() - 1, error);
        // The limits move with the offset, as the member does: one byte with offset 1 accepts
        // 1..256.
        return CheckInt(v, RawMin() + m_offset, RawMax() + m_offset, error);
    }
    // Taking the offset off gives the register value the member stands for, which is what the note
    // holds.
    const bool ranged = m_hasRange && !AsRead(static_cast<long long>(v) - m_offset, snapshot);
    return CheckInt(v, ranged ? m_lo : RawMin() + m_offset, ranged ? m_hi : RawMax() + m_offset, error);
}

// Sets code in every case and returns whether the member is a real choice. Without codes only -1
// counts as no choice; with codes the member must be an index into the table.
bool CRegField::ListCode(int member, const CListTable* codes, int offset, int& code) {
    if (!codes) {
        code = member - offset;
        return member != -1;
    }
    const bool entry = member >= 0 && member < codes->GetCount();
    code = entry ? codes->CodeAt(member) : member;  // what an unchecked member sends (-1: 0xFF)
    return entry;
}

void CRegField::NoteListRead(const int& member, int code, const CListTable* codes, int offset,
                             CReadSnapshot* snapshot) {
    if (!snapshot) return;
    int back;
    // Tries the way back: when the member would send the code just read, no note is needed and an
    // older one is dropped.
    if (ListCode(member, codes, offset, back) && back == code)
        snapshot->Forget(&member);
    else
        snapshot->Note(member, code);
}

// The note goes first; otherwise the member is converted even when it is no valid choice, since
// refusing it is left to Check.
int CRegField::ListSent(const int& member, const CListTable* codes, int offset, const CReadSnapshot* snapshot) {
    if (long long read; snapshot && snapshot->AsRead(member, read)) return static_cast<int>(read);
    int code;
    ListCode(member, codes, offset, code);
    return code;
}

void CRegField::ExchangeKeptList(CDataExchange* pDX, int ctrl, int& member, CReadSnapshot* snapshot) {
    ExchangeList(pDX, ctrl, member, snapshot);
}

// The branches run from special to plain and the first that fits is taken, so a shown text, a
// forced list, units and a shifted list each replace the member's ordinary exchange.
void CRegField::Exchange(CDataExchange* pDX, CReadSnapshot* snapshot) const {
    if (m_enc == RegEnc::kPacked) {
        for (const PackedPart& p : m_parts) ExchangeInt(pDX, p.ctrl, p.bind, *p.member, snapshot);
        return;
    }
    if (m_ctrl == 0) return;
    if (m_bind == RegBind::kAddress) {
        ExchangeAddress(pDX);
        return;
    }
    if (m_pShownText) {
        // The note dropped here is one kept for the shown text, not for the bound member.
        const CString was = *m_pShownText;
        DDX_Text(pDX, m_ctrl, *m_pShownText);
        if (pDX->m_bSaveAndValidate && snapshot && *m_pShownText != was) snapshot->Forget(m_pShownText);
    } else if (m_pInt && m_inList) {
        ExchangeList(pDX, m_ctrl, *m_pInt, snapshot);
    } else if (m_pInt && m_pUnits && m_bind == RegBind::kEditInt) {
        const float scale = kPow10[m_unitDecimals];
        float shown = m_unitsRound ? m_pUnits->Shown(*m_pInt, scale, m_unitsRound) : m_pUnits->Shown(*m_pInt, scale);
        if (!pDX->m_bSaveAndValidate) {
            DDX_Text(pDX, m_ctrl, shown);
            return;
        }
        // The typed number lands in a local float and the record turns it into the integer. The
        // comparison is on that integer, so the note stays when it comes out the same.
        Take(pDX, *m_pInt, snapshot, [&] {
            DDX_Text(pDX, m_ctrl, shown);
            if (m_unitsRound)
                m_pUnits->Take(*m_pInt, shown, m_unitsRound);
            else
                m_pUnits->Take(*m_pInt, scale, shown);
            return false;
        });
    } else if (m_pInt && m_listFrom) {
        // The entry index is the list's own: what was read stays noted on the member.
        int shown = *m_pInt - m_listFirst;
        // The snapshot is withheld because shown is a local with no place inside the owner. With
        // nothing chosen it keeps its value, and the member comes back unchanged.
        ExchangeList(pDX, m_ctrl, shown, nullptr);
        if (pDX->m_bSaveAndValidate) *m_pInt = shown + m_listFirst;
    } else if (m_pInt) {
        ExchangeInt(pDX, m_ctrl, m_bind, *m_pInt, snapshot);
    } else if (m_pFloat) {
        Take(pDX, *m_pFloat, snapshot, [&] {
            // Restoring the old bits also makes the byte comparison in Take find no change, so the
            // note on a NaN survives and Encode can send it.
            const float was = *m_pFloat;
            DDX_Text(pDX, m_ctrl, *m_pFloat);
            // No typed text gives a NaN: the text shown for one came back, and so do its bits.
            if (std::isnan(was) && std::isnan(*m_pFloat)) *m_pFloat = was;
            return false;
        });
    } else if (m_pText) {
        // The cut comes after the exchange, so the whole typed text is taken first and then
        // shortened to whole characters within the width.
        ExchangeText(pDX, m_ctrl, *m_pText, m_width, m_cut);
        if (m_keepCut && pDX->m_bSaveAndValidate)
            *m_pText = m_pText->Left(numcodec::WholeCharsWithin(*m_pText, m_width));
    }
}

void CRegField::ExchangeAddress(CDataExchange* pDX) const {
    // An address held as one number goes straight to the control; only octets need packing and
    // unpacking.
    if (m_pAddress) {
        DDX_IPAddress(pDX, m_ctrl, *m_pAddress);
        return;
    }
    if (!m_pOctets) return;
    const std::span<int, 4> octets(m_pOctets, 4);
    DWORD address = numcodec::PackIpv4FirstHigh(octets);
    DDX_IPAddress(pDX, m_ctrl, address);
    // The octets are rewritten only when the control's address differs from the one last shown.
    // Four octets in a DWORD have 8 bits each, so an octet outside 0..255 could not survive the
    // trip and is left as it is while the address is not edited.
    if (pDX->m_bSaveAndValidate && !(m_pAddressShown && address == *m_pAddressShown))
        numcodec::UnpackIpv4FirstHigh(address, octets);
    if (m_pAddressShown) *m_pAddressShown = address;  // what the octets stand for in the control now
}

void CRegField::ExchangeText(CDataExchange* pDX, int ctrl, CString& member, int width, bool cut) {
    DDX_Text(pDX, ctrl, member);
    // A text that may be cut skips the length test on saving, because it is shortened later
    // instead of refused.
    if (!cut || !pDX->m_bSaveAndValidate) DDV_MaxChars(pDX, member, width);
}
