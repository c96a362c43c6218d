// One value of a page as it travels in the instrument's registers: where it
// lies, how its bytes encode it, the member it lives in, the control that
// shows it, its label (for messages) and its configuration-file key.
//
// A member unchanged since the page's last read goes back as that read gave it: reads note in
// the page's CReadSnapshot what they brought, and the exchange with the controls, a committed
// file load that changes the member or a later read drop it.
#pragma once

#include <initializer_list>
#include <vector>

#include "pages/common/itemlabel.h"
#include "platform/cstring.h"
#include "platform/types.h"

class CDataExchange;
class CListTable;
class CReadSnapshot;
class CShownRecord;

// How the registers carry a value.
enum class RegEnc {
    kByte,      // one register, the low byte; written with high byte 0
    kWord,      // one register, unsigned 16-bit, high byte first
    kSWord,     // one register, signed 16-bit
    kByteWord,  // read as the low byte, written as the whole register
    kFloat,     // IEEE single in two registers, low-order word first
    kFloatBE,   // IEEE single in two registers, big-endian
    kLong,      // signed 32-bit in two registers, low-order word first
    kLongBE,    // signed 32-bit in two registers, big-endian
    kScaled,    // float member travelling as an integer x 10^decimals (integer form: see Raw())
    kPacked,    // several int members in one register: sum of member x weight
    kConst,     // a fixed value on writing (0 for a register the page does not show); ignored on reading
    kText,      // GBK text of a fixed byte width, NUL-padded
    kSByte,     // one register, the low byte as a signed value (-128..127); written with high byte 0
};

// How the field's control shows its member.
enum class RegBind {
    kNone,       // no control
    kEditInt,
    kEditFloat,  // six significant digits
    kEditText,
    kList,       // drop-down list bound by entry index; see CRegField::Exchange
    kCheck,
    kAddress,    // IP-address control; see CRegField::ShowsAddress
};

// The entries a list shows, as its dialog template takes them: a shared table's, or texts of
// the field's own. What the instrument holds for an entry is apart (see CRegField::AsList).
struct CListEntries {
    const CListTable* table = nullptr;
    std::vector<const char*> texts;  // string literals

    bool Empty() const;
    std::vector<CString> Items() const;
};

// A member reached by file key; exactly one pointer is set.
struct CRegMemberRef {
    int* pInt = nullptr;
    float* pFloat = nullptr;
    CString* pText = nullptr;
    explicit operator bool() const { return pInt || pFloat || pText; }
};

class CRegField {
public:
    // One int member of a packed register: member = (value / weight) mod modulus (no modulus: the rest).
    struct PackedPart {
        int* member = nullptr;
        int weight = 1;
        int modulus = 0;
        int ctrl = 0;
        RegBind bind = RegBind::kNone;
        const char* key = nullptr;
        const char* label = nullptr;  // names the part in messages; the field's label when null
        CItemLabel pieces{};          // that label as its items and name (see CItemLabel::Item)
        const CListTable* codes = nullptr;  // a list part whose member is the entry of its code
        CListEntries entries{};             // what a list part shows
    };

    CRegField(RegEnc enc, int reg, CItemLabel key, CItemLabel label, int ctrl);

    // ---- description (chained after a CRegBlock maker) ----------------------------------
    CRegField& Bind(int& member);
    CRegField& Bind(float& member);
    CRegField& Bind(CString& member);
    // Shown in a drop-down list. With codes the member is the entry index and the register the
    // entry's code; without, the member is the code itself (plus an Offset). A code read that
    // the member cannot give back (one no entry holds, one the table folds, one that lands on
    // -1) goes back as read while the member is unchanged since that read.
    // A table passed is also the entries the list shows.
    CRegField& AsList(const CListTable* codes = nullptr);
    // The entries the list shows, when no table passed to AsList gives them.
    CRegField& Entries(const CListTable& table);
    CRegField& Entries(std::initializer_list<const char*> texts);
    CRegField& AsCheck();
    // Shown in an IP-address control, the first octet in the high byte of the address shown.
    // Such a field carries no register: the fields that carry the address do (see
    // CRegBlock::Address). Taking the control sets the octets, or the address of 32 bits.
    CRegField& ShowsAddress(int (&octets)[4]);
    CRegField& ShowsAddress(DWORD& address);
    // shown: what the control showed at the last exchange (given or taken). While the control
    // still shows it the octets stay as they are, so an octet the control cannot show (one
    // outside 0 .. 255) is kept, for its register's check to refuse, rather than cut.
    CRegField& ShowsAddress(int (&octets)[4], DWORD& shown);
    // Narrows the accepted values (integers: the member; scaled: the register integer).
    CRegField& Range(long long lo, long long hi);
    // Integer form of a scaled or packed field (kByte, kWord, kSWord, kLong, kLongBE).
    CRegField& Raw(RegEnc raw);
    CRegField& Decimals(int fixed);
    CRegField& DecimalsFrom(const int& member);  // decimal count held by another member
    CRegField& Bytes(int width);             // text width
    // Text: a longer member is not refused but goes out cut to the width, at the last whole
    // GBK character that fits.
    CRegField& CutToWidth();
    // Text cut to the width: the member takes from its control what goes out (cut as above).
    CRegField& KeepCut();
    // Floats: a non-finite member cannot go out, but one read (NaN included) goes back as read
    // while unchanged.
    CRegField& Finite();
    CRegField& Value(int constant);          // kConst
    // Integer fields: the member holds the register value plus shown (a count the instrument
    // keeps from 0 that the operator sees from 1); the range checked is the member's.
    CRegField& Offset(int shown);
    // Integer fields shown in a drop-down list whose first entry stands for member value first
    // (a count from 1 in a list from its first entry); register and checks stay the field's own,
    // and nothing chosen keeps the member.
    CRegField& ListFrom(int first, const CListTable& entries);
    // Integer fields shown in a drop-down list by entry index (the member is the index) while
    // register, checks and file key stay the field's own; the list binds as a list field's does
    // (nothing chosen keeps the member, a pick drops what the snapshot holds for it).
    CRegField& InList();
    // Integer fields whose control shows a text the page keeps beside the member (the code of a
    // channel number): the control binds the text, and a text taken changed drops what the
    // snapshot holds for it. The page turns the one into the other.
    CRegField& ShownAsText(CString& text);
    // Integer edit fields: the control shows the member in units of 10^decimals of it (tenths
    // shown as units), member / 10^decimals as a float, and takes a number back x 10^decimals
    // rounded to the nearest; shown keeps the number typed (see CShownRecord).
    CRegField& InUnits(int decimals, CShownRecord& shown);
    // The same with the page's own rounding of the number typed into the member.
    CRegField& InUnits(int decimals, CShownRecord& shown, int (*round)(float typed));
    // Adds a part to a packed field.
    CRegField& Part(int& member, int weight, int modulus, int ctrl, RegBind bind, const char* key = nullptr);
    // Label of the part added last, for the messages that name it (one switch of a bit set).
    CRegField& PartLabel(const char* label);
    // The same for a part of an item ("回路2" "自整定"): its name is a column's or row's title.
    CRegField& PartLabel(const CItemLabel& label);
    // Codes of the list part added last: its member is the entry index (see AsList for a code
    // the member cannot give back).
    // (the table is also the entries the part shows).
    CRegField& PartCodes(const CListTable* codes);
    // The entries the list part added last shows.
    CRegField& PartEntries(const CListTable& table);
    CRegField& PartEntries(std::initializer_list<const char*> texts);

    // ---- queries ----------------------------------------------------------------------------
    RegEnc Encoding() const { return m_enc; }
    RegBind Binding() const { return m_bind; }
    // Shown in a drop-down list (AsList, or ListFrom).
    bool ShownAsList() const { return m_bind == RegBind::kList || m_listFrom || m_inList; }
    int Register() const { return m_reg; }
    int RegCount() const;
    // Texts of pieces are formatted here, when first asked for.
    const char* Key() const { return m_key.Text(); }
    const char* Label() const;
    // The label without the channel, loop or group it belongs to (see CItemLabel::Name).
    const char* Name() const;
    // The items the label names before that, the innermost and the outermost (see CItemLabel).
    CString Item() const { return m_label.Item(); }
    CString InnerItem() const { return m_label.InnerItem(); }
    CString OuterItem() const { return m_label.OuterItem(); }
    int Control() const { return m_ctrl; }
    const std::vector<PackedPart>& Parts() const { return m_parts; }
    // What a list field shows.
    const CListEntries& Entries() const { return m_entries; }
    // Of a text: the bytes it takes in the registers.
    int Width() const { return m_width; }
    // A list (not packed) whose member holds -1: nothing chosen.
    bool NothingChosen() const { return m_bind == RegBind::kList && m_enc != RegEnc::kPacked && m_pInt && *m_pInt == -1; }
    // The member behind a file key: the field's own, or one of its parts'.
    CRegMemberRef FindMember(const char* key) const;
    // The field's own member (none for a packed or constant field: see Parts()).
    CRegMemberRef Member() const { return {m_pInt, m_pFloat, m_pText}; }
    // The integers the field's register carries (of a scaled field: the scaled integer).
    long long RegisterMin() const { return RawMin(); }
    long long RegisterMax() const { return RawMax(); }

    // ---- exchange ---------------------------------------------------------------------------
    // data: the field's first register in a reply or request (two bytes per register).
    // snapshot: the page's (null: nothing noted, every member goes out as it holds).
    void Decode(const BYTE* data, CReadSnapshot* snapshot) const;
    void Encode(BYTE* data, const CReadSnapshot* snapshot) const;
    // False with the operator's message when the member cannot go out as it stands:
    // "%s超出范围(%s～%s)" or, for a list with nothing chosen, "请选择%s". A Range holds for
    // values typed or loaded: a member that goes back as the page's last read gave it needs
    // only fit the register.
    bool Check(CString& error, const CReadSnapshot* snapshot) const;
    // Binds the control(s). A list shows nothing chosen when the member holds no entry (a code
    // the list does not know, or -1); taking the controls keeps such a member while the
    // operator has chosen nothing. Taking a control whose value differs from the member, or a
    // list the operator picked an entry of (the one shown included), drops what the snapshot
    // holds for the member.
    void Exchange(CDataExchange* pDX, CReadSnapshot* snapshot) const;

    // A list bound by index the way fields bind theirs, for pages that bind their own controls.
    static void ExchangeKeptList(CDataExchange* pDX, int ctrl, int& member, CReadSnapshot* snapshot);
    // A text bound the way a text field of width bytes binds its own: the control takes at most
    // width bytes, whole characters. Taking a longer member (one the program set) fails with
    // "请输入不超过%d个字符。" unless cut (the field goes out cut to its width).
    static void ExchangeText(CDataExchange* pDX, int ctrl, CString& member, int width, bool cut);

private:
    void ExchangeAddress(CDataExchange* pDX) const;
    long long RawMin() const;
    long long RawMax() const;
    int EffectiveDecimals() const;
    bool CheckInt(long long value, long long lo, long long hi, CString& error) const;
    // A Range's field: the register value read into its member, noted; whether raw goes out as
    // the last read gave it.
    void NoteRead(long long raw, CReadSnapshot* snapshot) const;
    // A Finite float read: its bits noted where it is no finite number.
    void NoteNotFinite(CReadSnapshot* snapshot) const;
    bool AsRead(long long raw, const CReadSnapshot* snapshot) const;
    // A list member's code as the member gives it (nothing read), and whether it can go out so;
    // a code read that the member cannot give back, noted after Decode.
    static bool ListCode(int member, const CListTable* codes, int offset, int& code);
    static void NoteListRead(const int& member, int code, const CListTable* codes, int offset,
                             CReadSnapshot* snapshot);
    // The code a list member goes out as: the read's while the member is unchanged, else its own.
    static int ListSent(const int& member, const CListTable* codes, int offset, const CReadSnapshot* snapshot);

    RegEnc m_enc;
    RegEnc m_raw;
    int m_reg;
    CItemLabel m_key;
    CItemLabel m_label;
    int m_ctrl;
    RegBind m_bind = RegBind::kNone;
    int* m_pInt = nullptr;
    float* m_pFloat = nullptr;
    CString* m_pText = nullptr;
    const CListTable* m_codes = nullptr;
    CListEntries m_entries;
    bool m_hasRange = false;
    long long m_lo = 0, m_hi = 0;
    int m_decimals = 0;
    const int* m_pDecimals = nullptr;
    int m_width = 0;
    bool m_cut = false;
    bool m_keepCut = false;
    bool m_listFrom = false;
    int m_listFirst = 0;
    bool m_inList = false;
    CString* m_pShownText = nullptr;
    bool m_finite = false;
    int m_const = 0;
    int m_offset = 0;
    int m_unitDecimals = 0;
    CShownRecord* m_pUnits = nullptr;
    int* m_pOctets = nullptr;     // four, of an address shown
    DWORD* m_pAddress = nullptr;  // of an address shown
    DWORD* m_pAddressShown = nullptr;
    int (*m_unitsRound)(float typed) = nullptr;
    std::vector<PackedPart> m_parts;
};
