/*
 * Pairs the texts of a drop-down list with the codes behind them and translates both ways through
 * CodeAt and IndexOfCode. Entries are bare pointers: texts passed in stay with the caller, while
 * those made by Numbers live in m_owned with m_entries pointing into them. Copying therefore has
 * to repoint such entries, which operator= does for the copy constructor too. The tables at the
 * end have no codes, so an entry's position is its code.
 */
#include "pages/common/listtable.h"

#include <algorithm>

CListTable::CListTable(std::vector<const char*> entries, std::vector<int> codes)
    : m_entries(std::move(entries)), m_codes(std::move(codes)) {}

CListTable::CListTable(std::vector<const char*> entries, std::vector<int> codes, int otherCodes)
    : m_entries(std::move(entries)), m_codes(std::move(codes)), m_otherCodes(otherCodes) {}

CListTable::CListTable(const CListTable& other) { *this = other; }

CListTable& CListTable::operator=(const CListTable& other) {
    if (this == &other) return *this;
    m_owned = other.m_owned;
    m_entries = other.m_entries;
    // Entries pointing into other's own texts must move to this table's copies, or they would
    // dangle once other is gone. Owned texts keep their order in m_entries, so one walk pairs
    // them: for Counts(3, true), "无" matches nothing and leaves k at 0, then "1", "2" and "3" take
    // k 0, 1 and 2.
    for (size_t i = 0, k = 0; i < m_entries.size() && k < m_owned.size(); ++i)
        if (m_entries[i] == other.m_owned[k].c_str()) m_entries[i] = m_owned[k++].c_str();
    m_codes = other.m_codes;
    m_otherCodes = other.m_otherCodes;
    return *this;
}

CListTable CListTable::Numbers(int first, int count) {
    CListTable t(std::vector<const char*>{});
    // Space is reserved and all texts are made before any pointer is taken, since a growing vector
    // moves its strings. count must not be negative: as a size_t it would be huge and reserve
    // would throw.
    t.m_owned.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) t.m_owned.push_back(std::to_string(first + i));
    for (const std::string& s : t.m_owned) t.m_entries.push_back(s.c_str());
    return t;
}

CListTable CListTable::Counts(int top, bool withNone) {
    CListTable t = Numbers(1, top);
    if (withNone) t.m_entries.insert(t.m_entries.begin(), "无");
    return t;
}

std::vector<CString> CListTable::Items() const { return ItemsWith({}); }

std::vector<CString> CListTable::ItemsWith(std::vector<const char*> more) const {
    std::vector<CString> items(m_entries.begin(), m_entries.end());
    items.insert(items.end(), more.begin(), more.end());
    return items;
}

int CListTable::CodeAt(int index) const {
    if (index < 0 || index >= GetCount()) return -1;
    // A table with codes needs one for each entry, as the index is checked against the entries
    // alone.
    return m_codes.empty() ? index : m_codes[static_cast<size_t>(index)];
}

// Of duplicate codes the first entry wins. With otherCodes the way back can differ: given codes 0,
// 1, 5 and otherCodes 2, code 7 yields index 2, which CodeAt turns into 5.
int CListTable::IndexOfCode(int code) const {
    if (m_codes.empty()) return code >= 0 && code < GetCount() ? code : m_otherCodes;
    auto it = std::find(m_codes.begin(), m_codes.end(), code);
    return it == m_codes.end() ? m_otherCodes : static_cast<int>(it - m_codes.begin());
}

const CListTable kLedSignalTypeList({"B", "S", "K", "E", "T", "J", "R", "N", "F2", "Wre3-25", "Wre5-26", "Cu50",
                                     "Cu53", "Cu100", "Pt100", "BA1", "BA2", "线性电阻", "0-350远传", "30-350远传",
                                     "0～20mV", "0～40mV", "0～100mV", "-20～20mV", "-100～100mV", "0～20mA",
                                     "0～10mA", "4～20mA", "0～5V", "1～5V", "-5～5V", "0～10V", "0-10mA开方",
                                     "4-20mA开方", "0-5V开方", "1-5V开方"});

const CListTable kLedUnitList({"KgF",  "Pa",   "KPa",  "MPa",   "mmHg", "mmH2O", "bar",  "℃",    "%",    "Hz",
                               "m",    "t",    "L",    "m3",    "Kg",   "J",     "MJ",   "GJ",    "Nm3",  "m/h",
                               "t/h",  "l/h",  "m3/h", "Kg/h",  "J/h",  "MJ/h",  "GJ/h", "Nm3/h", "m/m",  "t/m",
                               "l/m",  "m3/m", "Kg/m", "J/m",   "MJ/m", "GJ/m",  "Nm3/m", "m/s",  "t/s",  "l/s",
                               "m3/s", "Kg/s", "J/s",  "MJ/s",  "GJ/s", "Nm3/s"});

const CListTable kDecimalPointList({"无", "1位", "2位", "3位"});
const CListTable kFlowDecimalPointList({"0位", "1位", "2位", "3位"});
const CListTable kLedBaudList({"1200", "2400", "4800", "9600", "19200"});
const CListTable kYesNoList({"无", "有"});
const CListTable kBreakDisplayList({"显示0", "分度号最大值", "历史最大值", "断线前测量值"});
const CListTable kRegulatorAlarmTypeList({"无报警", "下限报警", "上限报警", "偏差外报警", "偏差内报警", "上偏差报警",
                                          "下偏差报警", "LBA报警"});
