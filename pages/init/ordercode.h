// Order codes: the selection codes an instrument is ordered by, from which the
// initialisation pages take the functions it has. A grammar describes a
// family's code as fields read in order by one cursor over the text; the first
// field that fails ends the parse with that field's message. A position at or
// past the end of the text reads as no character, so a code cut short fails at
// the field it stops in; fields that expect digits take digits only.
//
//   COrderGrammar g;
//   g.Text("DUZ-LG00", kTypeError)
//       .AnyOf("ABC", kSizeError)
//       .Text("-", kFormatError)
//       .SignalType(true, kSignalError)
//       .CodeBefore('/', kLedControlOutputCodes, kOutputError, kFormatError,
//                   [this](const CString& code) { m_nOutModule1 = code == "5"; })
//       .Do([this] { m_nPrint = 0; })
//       .OneOf({{"X", {}}, {"D1", [this] { m_nComm = 1; }}}, kCommError);
//   CString error;
//   if (!g.Parse(text, error)) ...
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/cstring.h"

// A fixed list of codes.
using COrderCodeList = std::span<const char* const>;

// Control-output codes of the LED regulators, manual station and program regulators (no "K2").
extern const COrderCodeList kLedControlOutputCodes;  // 14 codes
// Control-output codes of the patrol meters.
extern const COrderCodeList kPatrolOutputCodes;  // 13 codes

// A read position in an order code.
class COrderCursor {
public:
    explicit COrderCursor(const CString& text) : m_text(text) {}

    int Pos() const { return m_pos; }
    // The character `ahead` positions on; '\0' at or past the end (never read beyond it).
    char Peek(int ahead = 0) const;
    bool IsDigit(int ahead = 0) const { return Peek(ahead) >= '0' && Peek(ahead) <= '9'; }
    // The text at the cursor starts with literal.
    bool Match(const char* literal) const;
    // Moves on by n characters (not beyond the end).
    void Skip(int n);
    bool AtEnd() const { return m_pos >= m_text.GetLength(); }
    // The text from the cursor to the end.
    CString Rest() const { return AtEnd() ? CString() : m_text.Mid(m_pos); }

private:
    const CString& m_text;
    int m_pos = 0;
};

class COrderGrammar {
public:
    using Effect = std::function<void()>;
    // What a field of its own reading makes of the parse.
    enum Outcome { kFailed, kNext, kAccepted };
    using Reader = std::function<Outcome(COrderCursor& cursor, const char*& message)>;

    struct Code {
        const char* text;
        Effect effect;
    };

    // The characters of literal, one by one (a prefix, a separator).
    COrderGrammar& Text(const char* literal, const char* message);
    // One character of chars; effect gets it.
    COrderGrammar& AnyOf(const char* chars, const char* message, std::function<void(char)> effect = {});
    // One of the codes: the longest that the text starts with; its effect runs.
    COrderGrammar& OneOf(std::vector<Code> codes, const char* message);
    // Two digits read as a number that accept() takes; effect gets it.
    COrderGrammar& Number2(std::function<bool(int)> accept, const char* message, std::function<void(int)> effect = {});
    // A signal type: "X" where allowX, or two digits below 36, or 55 or 56.
    COrderGrammar& SignalType(bool allowX, const char* message);
    // One or two characters up to the terminator, which the field takes too: no terminator
    // after at most two characters fails with formatMessage; a code the list does not hold
    // (the empty one included) with codeMessage.
    COrderGrammar& CodeBefore(char terminator, COrderCodeList codes, const char* codeMessage,
                              const char* formatMessage, std::function<void(const CString&)> effect = {});
    // Reads nothing; effect runs when the parse gets here.
    COrderGrammar& Do(Effect effect);
    // A field of the family's own: kNext goes on with the next field, kAccepted ends the parse
    // with success, kFailed ends it with the message the reader set.
    COrderGrammar& Read(Reader reader);

    // True when every field passed (the text after the last one is not read); else false with
    // the failing field's message in error. Effects of the fields that passed have run.
    bool Parse(const CString& text, CString& error) const;

    // A signal type the instruments know.
    static bool IsSignalType(int value) { return (value >= 0 && value < 36) || value == 55 || value == 56; }

private:
    std::vector<Reader> m_fields;
};
