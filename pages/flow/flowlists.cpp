/*
 * Defines the option lists that the flow pages share. In the literal lists an entry's position is
 * its code, so new entries can go only at the end.
 */
#include "pages/flow/flowlists.h"

#include <vector>

namespace {

// Must stay above the tables that use it, since objects in one file are constructed in order of
// definition.
const std::vector<const char*> kSignals = {"B",      "S",       "K",       "E",      "T",      "J",     "R",
                                           "N",      "F2",      "Wre3-25", "Wre5-26", "Cu50",  "Cu53",  "Cu100",
                                           "Pt100",  "BA1",     "BA2",     "0-400Ω", "0-20mV", "0-100mV",
                                           "0-20mA", "0-10mA",  "4-20mA",  "0～5V",  "1～5V",  "0～10V"};

// Takes head by value, so the insertion extends a copy and kSignals keeps its 26 entries.
std::vector<const char*> With(std::vector<const char*> head, std::initializer_list<const char*> more) {
    head.insert(head.end(), more);
    return head;
}

}  // namespace

const CListTable kFlowSignalList(kSignals);
// "无" lands at index 26, after the signals 0 to 25.
const CListTable kFlowSignalNoneList(With(kSignals, {"无"}));
const CListTable kFlowUnitList({"℃",    "Kgf",  "Pa",   "kPa",   "MPa",   "mmHg",  "mmH20", "bar",  "Kg/h", "Kg/m", "Kg/s",
                                "t/h",  "t/m",  "t/s",  "L/h",   "L/m",   "L/s",   "m3/h",  "m3/m", "m3/s", "Nm3/h", "Nm3/m",
                                "Nm3/s", "KJ/h", "KJ/m", "KJ/s", "MJ/h",  "MJ/m",  "MJ/s",  "GJ/h", "GJ/m", "GJ/s", "KC/h",
                                "KC/m", "KC/s", "Kg",   "t",     "L",     "m3",    "Nm3",   "KJ",   "MJ",   "GJ",   "KC",
                                "m",    "m/s",  "V",    "kV",    "A",     "kA",    "kW",    "Hz",   "%",    "PH",   "mm"});
// "瞬时" is 3 here but 4 in the four-channel list, so the two lists are not interchangeable.
const CListTable kFlowInput3List({"通道1", "通道2", "通道3", "瞬时", "瞬热"});
const CListTable kFlowInput4List({"通道1", "通道2", "通道3", "通道4", "瞬时", "瞬热"});
const CListTable kFlowOnOffList({"关", "开"});
const CListTable kFlowBaudList({"1200", "2400", "4800", "9600", "19200", "38400", "57600"});
const CListTable kFlowHourList = CListTable::Numbers(0, 24);
const CListTable kFlowMinuteList = CListTable::Numbers(0, 60);
