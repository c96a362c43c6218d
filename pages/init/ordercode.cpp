/*
 * Runs an order code through a list of reader closures that share one cursor. Chained builder
 * calls append the closures, and Parse calls them in that order until one fails, one accepts early
 * or the list ends. The matching fields test the text first, and only on a match do they skip it
 * and run their effect. Effects therefore act during the parse, and those of earlier fields stay
 * done when a later field fails. Literals, messages and code lists are held as pointers or views,
 * so they must outlive the grammar.
 */
#include "pages/init/ordercode.h"

#include <cstring>

namespace {

const char* const kLedControlOutputTable[] = {"0", "1", "2", "3", "4", "5", "K1", "K3", "K4", "K5", "K6", "K7", "K8", "K9"};
// Codes are compared as text, not as numbers, so "0" and "00" are two separate entries.
const char* const kPatrolOutputTable[] = {"X", "0", "1", "2", "3", "4", "5", "00", "01", "02", "03", "04", "05"};

// Compares whole codes. An empty code is found in neither list, because no entry is empty.
bool Holds(COrderCodeList codes, const CString& code) {
    for (const char* c : codes)
        if (code == c) return true;
    return false;
}

}  // namespace

const COrderCodeList kLedControlOutputCodes{kLedControlOutputTable};
const COrderCodeList kPatrolOutputCodes{kPatrolOutputTable};

// ---- cursor -------------------------------------------------------------------------------

char COrderCursor::Peek(int ahead) const {
    const int at = m_pos + ahead;
    // The lower bound covers a negative `ahead`, which could otherwise index before the text.
    return at >= 0 && at < m_text.GetLength() ? m_text[at] : '\0';
}

bool COrderCursor::Match(const char* literal) const {
    // No length check is needed: past the end Peek gives '\0', which differs from every character
    // of the literal. An empty literal matches anywhere.
    for (int i = 0; literal[i] != '\0'; ++i)
        if (Peek(i) != literal[i]) return false;
    return true;
}

void COrderCursor::Skip(int n) {
    m_pos += n;
    if (m_pos > m_text.GetLength()) m_pos = m_text.GetLength();
}

// ---- grammar ------------------------------------------------------------------------------

COrderGrammar& COrderGrammar::Read(Reader reader) {
    m_fields.push_back(std::move(reader));
    return *this;
}

COrderGrammar& COrderGrammar::Text(const char* literal, const char* message) {
    return Read([literal, message](COrderCursor& c, const char*& error) {
        if (!c.Match(literal)) {
            error = message;
            return kFailed;
        }
        c.Skip(static_cast<int>(std::strlen(literal)));
        return kNext;
    });
}

COrderGrammar& COrderGrammar::AnyOf(const char* chars, const char* message, std::function<void(char)> effect) {
    return Read([chars, message, effect](COrderCursor& c, const char*& error) {
        const char ch = c.Peek();
        // The '\0' test has to come first, because strchr also finds the terminator of chars and a
        // code that ends here would pass as a match.
        if (ch == '\0' || std::strchr(chars, ch) == nullptr) {
            error = message;
            return kFailed;
        }
        c.Skip(1);
        if (effect) effect(ch);
        return kNext;
    });
}

COrderGrammar& COrderGrammar::OneOf(std::vector<Code> codes, const char* message) {
    return Read([codes = std::move(codes), message](COrderCursor& c, const char*& error) {
        // Points into the closure's own vector, so it stays valid for the whole call.
        const Code* best = nullptr;
        // The longest match wins whatever the order of the list: with "Y" and "Y1" listed, "Y1/"
        // takes "Y1" and leaves "/". Of two equal texts the first is kept.
        for (const Code& code : codes)
            if (c.Match(code.text) && (!best || std::strlen(code.text) > std::strlen(best->text))) best = &code;
        if (!best) {
            error = message;
            return kFailed;
        }
        c.Skip(static_cast<int>(std::strlen(best->text)));
        if (best->effect) best->effect();
        return kNext;
    });
}

COrderGrammar& COrderGrammar::Number2(std::function<bool(int)> accept, const char* message,
                                      std::function<void(int)> effect) {
    return Read([accept, message, effect](COrderCursor& c, const char*& error) {
        if (!c.IsDigit(0) || !c.IsDigit(1)) {
            error = message;
            return kFailed;
        }
        // Peek offsets count from the cursor, so "07" gives 10 * 0 + 7 = 7. An empty accept lets
        // all of 00 to 99 through.
        const int value = 10 * (c.Peek(0) - '0') + (c.Peek(1) - '0');
        if (accept && !accept(value)) {
            error = message;
            return kFailed;
        }
        c.Skip(2);
        if (effect) effect(value);
        return kNext;
    });
}

// Without "X" this is a plain Number2. With it, "X" is tried first and takes one character, while
// a number takes two: "35" and "55" pass, "36" fails.
COrderGrammar& COrderGrammar::SignalType(bool allowX, const char* message) {
    if (!allowX) return Number2(&IsSignalType, message);
    return Read([message](COrderCursor& c, const char*& error) {
        if (c.Peek() == 'X') {
            c.Skip(1);
            return kNext;
        }
        if (!c.IsDigit(0) || !c.IsDigit(1) || !IsSignalType(10 * (c.Peek(0) - '0') + (c.Peek(1) - '0'))) {
            error = message;
            return kFailed;
        }
        c.Skip(2);
        return kNext;
    });
}

COrderGrammar& COrderGrammar::CodeBefore(char terminator, COrderCodeList codes, const char* codeMessage,
                                         const char* formatMessage, std::function<void(const CString&)> effect) {
    return Read([=](COrderCursor& c, const char*& error) {
        // Counts the characters before the terminator, giving up at three. With '/', "K1/" gives n
        // = 2, "K12/" gives 3 and fails on format, and so does "5" at the end of the text. A bare
        // "/" gives n = 0 and fails later on the list.
        int n = 0;
        while (n <= 2 && c.Peek(n) != terminator) ++n;
        if (n > 2) {
            error = formatMessage;
            return kFailed;
        }
        CString code;
        for (int i = 0; i < n; ++i) code += c.Peek(i);
        if (!Holds(codes, code)) {
            error = codeMessage;
            return kFailed;
        }
        // The extra one is the terminator, so the next field starts behind it.
        c.Skip(n + 1);
        if (effect) effect(code);
        return kNext;
    });
}

COrderGrammar& COrderGrammar::Do(Effect effect) {
    return Read([effect](COrderCursor&, const char*&) {
        if (effect) effect();
        return kNext;
    });
}

bool COrderGrammar::Parse(const CString& text, CString& error) const {
    COrderCursor cursor(text);
    for (const Reader& field : m_fields) {
        // A reader that fails without setting a message leaves the caller with this empty text.
        const char* message = "";
        const Outcome outcome = field(cursor, message);
        // The fields after an accepting one are not run, their effects included.
        if (outcome == kAccepted) return true;
        if (outcome == kFailed) {
            error = message;
            return false;
        }
    }
    return true;
}
