// Drop-down list entries shared by several pages, and the map between a
// list index and the code the instrument holds. Most lists are unsorted and
// their index is the code; a table with codes maps them explicitly.
#pragma once

#include <string>
#include <vector>

#include "platform/cstring.h"

class CListTable {
public:
    CListTable(std::vector<const char*> entries, std::vector<int> codes = {});
    // A table whose codes that no entry holds all read as entry otherCodes.
    CListTable(std::vector<const char*> entries, std::vector<int> codes, int otherCodes);
    CListTable(const CListTable& other);
    CListTable& operator=(const CListTable& other);
    // The entries "first", "first + 1" .. (count of them): hours, minutes, channel numbers.
    static CListTable Numbers(int first, int count);
    // The entries of a count: "无" first when withNone, then "1" .. top.
    static CListTable Counts(int top, bool withNone);

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    const char* GetEntry(int index) const { return m_entries.at(static_cast<size_t>(index)); }
    // The entries as a template's combo items.
    std::vector<CString> Items() const;
    // The entries followed by more, for lists that extend a shared one.
    std::vector<CString> ItemsWith(std::vector<const char*> more) const;

    bool HasCodes() const { return !m_codes.empty(); }
    // Instrument code of entry index (the index itself without codes); -1 beyond the entries.
    int CodeAt(int index) const;
    // Entry holding code; -1 when the list has none (the table's entry for other codes if it has one).
    int IndexOfCode(int code) const;

private:
    std::vector<const char*> m_entries;
    std::vector<std::string> m_owned;  // texts the table made itself (m_entries points into it)
    std::vector<int> m_codes;
    int m_otherCodes = -1;
};

// Lists of the LED series, entries in index order.
extern const CListTable kLedSignalTypeList;     // 36 signal types, "B" to "1-5V开方"
extern const CListTable kLedUnitList;           // 46 units, "KgF" to "Nm3/s"
extern const CListTable kDecimalPointList;      // "无", "1位", "2位", "3位"
extern const CListTable kFlowDecimalPointList;  // "0位", "1位", "2位", "3位"
extern const CListTable kLedBaudList;           // "1200" to "19200"
extern const CListTable kYesNoList;             // "无", "有"
extern const CListTable kBreakDisplayList;      // "显示0", "分度号最大值", "历史最大值", "断线前测量值"
extern const CListTable kRegulatorAlarmTypeList;  // the eight alarm types every regulator list starts with
