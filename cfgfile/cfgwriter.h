// The bytes of a configuration file as it is being written: GBK text,
// every line ended by a single line feed. Nothing reaches the disk here;
// CCfgFileIo::Save writes the finished buffer in one go.
//
//   CCfgWriter w;
//   w.Line("[QTVRB00 Config]");
//   w.Printf("loc=%d\n", 3);
//   CCfgFileIo::Save(path, w.Bytes());
//
// A writer that meets a value it cannot express (see CKvLayout) marks the
// buffer failed; a failed buffer is never saved.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class CPropertyPage;

class CCfgWriter {
public:
    // text and a line feed.
    void Line(std::string_view text);
    // Bytes as they stand (no line feed added).
    void Append(std::string_view bytes);
    void Printf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    void Fail() { m_failed = true; }
    bool Ok() const { return !m_failed; }

    // A value the file cannot carry, or that reading the file would refuse: fails the buffer
    // with the operator's message naming the field ("请选择<field>" for a list at nothing
    // chosen, -1, unless edit says the field is an edit; else "<field>超出范围(lo～hi)"), after
    // the tab text of the page whose section
    // is being written and "：" where that is known ("记录组态：请选择记录模式"). The field is
    // named by label (the label of the page field the line takes its value from), else by the
    // key. The first message stays.
    void FailRange(std::string_view key, long long value, long long lo, long long hi, std::string_view label = {},
                   bool edit = false);
    void FailRange(std::string_view key, const char* lo, const char* hi, std::string_view label = {});
    // The same of a float the file carries as an integer at `decimals` decimals (0..6; another
    // count: unscaled): the range is the integers from..to read at those decimals
    // ("-214748364.8～214748364.7" of an int at 1 decimal).
    void FailScaledRange(std::string_view key, long long from, long long to, int decimals, std::string_view label = {});
    // The same of a float that is not finite: the float range.
    void FailFloatRange(std::string_view key, std::string_view label = {});
    // A text holding a carriage return or line feed, which no line of the file can carry:
    // "<field>不能含有换行符", named as above.
    void FailLineEnd(std::string_view key, std::string_view label = {});
    // The tab text the operator sees for a page (empty when unknown).
    void SetPageNames(std::function<std::string(const CPropertyPage* page)> names) { m_pageNames = std::move(names); }
    // The page object whose section the lines that follow belong to (null: none known).
    void SetSectionPage(const CPropertyPage* page) { m_sectionPage = page; }
    // The message of the first FailRange; empty when none (or the failure had no message).
    const std::string& Error() const { return m_error; }

    const std::string& Bytes() const { return m_bytes; }

private:
    // The first message: "<page>：" (when known) and text(field name).
    void Refuse(std::string_view key, std::string_view label, const std::function<std::string(const std::string& field)>& text);

    std::string m_bytes;
    std::string m_error;
    std::function<std::string(const CPropertyPage*)> m_pageNames;
    const CPropertyPage* m_sectionPage = nullptr;
    bool m_failed = false;
};
