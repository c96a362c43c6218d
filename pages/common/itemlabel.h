// Labels of fields that repeat per channel, contact or loop, for the messages that name a
// field ("通道2滤波系数超出范围(0～255)"). A label made from pieces is formatted only when its
// text is asked for (a message, a file key); the text is then kept for the life of the program
// and equal texts share one copy.
#pragma once

class CString;

// A field's label or key: plain text, or an item's number and label formatted on first use.
// Pieces are held by pointer: they must stay as they are while the label is in use (string
// literals, tables, interned texts); a plain CString label is its buffer, as a const char* was.
// ItemLabel formats pieces in a CString or a char buffer at once.
//
// A label of items reads its items, then its separator if it has one, then its name:
// "回路1" "报警1" "报警功能", "通道1" "：" "信号类型". A template takes the parts it shows:
// Name() ("报警功能", a row's or column's title), Item() ("回路1报警1", "通道1"),
// OuterItem() ("回路1", a record's heading) and InnerItem() ("报警1", the innermost item).
class CItemLabel {
public:
    CItemLabel(const char* text = nullptr) : m_text(text) {}
    CItemLabel(const CString& text);
    CItemLabel(const char* itemFormat, int number, const char* label)
        : m_format(itemFormat), m_number(number), m_text(label) {}
    // An item inside an item ("回路2" "第5段" "设定值"): the outer item's number and format before
    // the inner label, itself plain or an item's number and label.
    CItemLabel(const char* outerFormat, int outerNumber, const CItemLabel& inner);
    // A title the page keeps (a column's caption) followed by label, as the title reads when
    // the text is asked for.
    CItemLabel(const CString* title, const char* label) : m_title(title), m_text(label) {}
    // An item known by its name, not a number ("下限" "报警值", "屏1" "第一行"), and the same
    // around an inner label ("仪表系数" "第1段" "").
    static CItemLabel Unnumbered(const char* item, const char* label);
    static CItemLabel Unnumbered(const char* item, const CItemLabel& inner);

    // The same label with separator between its items and its name: "通道1：信号类型" of
    // ItemLabel("通道%d", 1, "信号类型").Separated("："), whose item is "通道1".
    CItemLabel Separated(const char* separator) const;

    // The text (null for a plain null label).
    const char* Text() const;
    // The label without the items it belongs to: "滤波系数" of "通道2滤波系数" (a column's or a
    // row's title); the text itself for a plain label.
    const char* Name() const { return HasItems() ? m_text : Text(); }
    // The items before the separator and the name: "通道2" of "通道2滤波系数", "回路1报警1" of
    // "回路1报警1报警功能"; empty for a plain label.
    CString Item() const;
    // The innermost item: "报警1" of "回路1报警1报警功能", "通道2" of "通道2滤波系数"; empty for
    // a plain label.
    CString InnerItem() const;
    // The outermost item: "回路1" of "回路1报警1报警功能", "通道2" of "通道2滤波系数".
    CString OuterItem() const;
    operator const char*() const { return Text(); }

private:
    bool HasItems() const { return m_format || m_outer || m_title; }

    const char* m_outer = nullptr;
    const char* m_format = nullptr;
    const CString* m_title = nullptr;
    const char* m_separator = nullptr;
    int m_outerNumber = 0;
    int m_number = 0;
    const char* m_text = nullptr;
};

// ItemLabel("通道%d", 2, "滤波系数") is "通道2滤波系数".
inline CItemLabel ItemLabel(const char* itemFormat, int number, const char* label) {
    return CItemLabel(itemFormat, number, label);
}
// ItemLabel("回路%d", 2, ItemLabel("第%d段", 5, "设定值")) is "回路2第5段设定值", formatted when asked.
inline CItemLabel ItemLabel(const char* outerFormat, int outerNumber, const CItemLabel& inner) {
    return CItemLabel(outerFormat, outerNumber, inner);
}
// The same with a label that may change or go away: formatted now.
CItemLabel ItemLabel(const char* itemFormat, int number, const CString& label);
CItemLabel ItemLabel(const char* itemFormat, int number, char* label);
