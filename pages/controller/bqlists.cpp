#include "pages/controller/bqlists.h"

const CListTable kBqSignalTypeList({"B",      "S",      "K",       "E",       "T",      "J",       "R",
                                    "N",      "F2",     "Wre3-25", "Wre5-26", "Cu50",   "Cu53",    "Cu100",
                                    "Pt100",  "BA1",    "BA2",     "0-400Ω",  "0-20mV", "0-100mV", "±20mV",
                                    "±100mV", "0-20mA", "0-10mA",  "4-20mA",  "0-5V",   "1-5V",    "±5V",
                                    "0-10V",  "√0-10mA", "√4-20mA", "√0-5V",  "√1-5V",  "无"});

const CListTable kBqUnitList({"℃",    "Kgf",   "Pa",   "kPa",   "MPa",  "mmHg", "mmH20", "bar",  "Kg/h", "t/h",
                              "l/h",  "m/h",   "m3/h", "Nm3/h", "MJ/h", "GJ/h", "Kg/m",  "t/m",  "l/m",  "m/m",
                              "m3/m", "Nm3/m", "MJ/m", "GJ/m",  "Kg/s", "t/s",  "l/s",   "m/s",  "m3/s", "Nm3/s",
                              "MJ/s", "GJ/s",  "Kg",   "t",     "l",    "m",    "m3",    "Nm3",  "MJ",   "GJ",
                              "V",    "kV",    "A",    "kA",    "kW",   "Hz",   "%",     "PH",   "mm"});

std::vector<CString> BqTagItems(int channel) {
    std::vector<CString> items = {CString::Formatted("%d路", channel)};
    for (const char* tag : {"温度", "压力", "流量", "液位", "设定", "阀位"}) items.emplace_back(tag);
    return items;
}

const CListTable kBq60Signal1List({"0-20mA", "0-10mA", "4-20mA", "PI"}, {22, 23, 24, 29});
const CListTable kBq60Signal23List({"Pt100", "0-20mA", "0-10mA", "4-20mA", "无"}, {14, 22, 23, 24, 30});
const CListTable kBq60Unit1List({"Kgf", "Pa", "kPa", "MPa", "mmHg", "mmH20", "bar", "Kg/h", "Kg/m", "Kg/s", "t/h",
                                 "t/m", "t/s", "L/h", "L/m", "L/s", "m3/h", "m3/m", "m3/s", "Nm3/h", "Nm3/m",
                                 "Nm3/s", "Hz"},
                                {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23});
const CListTable kBq60Unit2List({"℃"});
const CListTable kBq60Unit3List({"℃", "Kgf", "Pa", "kPa", "MPa", "mmHg", "mmH20", "bar"});
const CListTable kBq60TagList({"1路", "温度", "压力", "流量", "差压", "入温", "出温", "瞬时", "瞬热"});
