/*
 * Holds the texts of the LCD pages' signal and unit lists, where position is data: inserting,
 * removing or swapping an entry changes the code of the entries behind it.
 */
#include "pages/lcd/lcdailists.h"

// "B" is code 0, "4-20mA" 22 and "无" 30.
const CListTable kLcdSignalList({"B",      "S",      "K",       "E",      "T",       "J",     "R",     "N",
                                 "F2",     "Wre3-25", "Wre5-26", "Cu50",  "Cu53",    "Cu100", "Pt100", "BA1",
                                 "BA2",    "0-400Ω", "0-20mV",  "0-100mV", "0-20mA", "0-10mA", "4-20mA", "0～5V",
                                 "1～5V",  "0～10V", "√0-10mA", "√4-20mA", "√0-5V", "√1-5V", "无"});

// Codes 8 to 39 are four groups of eight in the same order, for "/h", "/m", "/s" and no suffix.
// The same quantity is thus 8 apart: "m3/h" is 12, "m3/m" 20, "m3/s" 28 and "m3" 36.
const CListTable kLcdUnitList({"℃",    "Kgf",  "Pa",   "kPa",   "MPa",  "mmHg",  "mmH20", "bar",  "Kg/h", "t/h",
                               "l/h",  "m/h",  "m3/h", "Nm3/h", "MJ/h", "GJ/h",  "Kg/m",  "t/m",  "l/m",  "m/m",
                               "m3/m", "Nm3/m", "MJ/m", "GJ/m", "Kg/s", "t/s",   "l/s",   "m/s",  "m3/s", "Nm3/s",
                               "MJ/s", "GJ/s", "Kg",   "t",     "l",    "m",     "m3",    "Nm3",  "MJ",   "GJ",
                               "V",    "kV",   "A",    "kA",    "kW",   "Hz",    "%",     "PH",   "mm"});

// Only the spelling at 10, 18, 26 and 34 differs from kLcdUnitList, so a code means the same unit
// in both.
const CListTable kLcdRecorderUnitList({"℃",    "Kgf",  "Pa",   "kPa",   "MPa",  "mmHg",  "mmH20", "bar",  "Kg/h",
                                       "t/h",  "L/h",  "m/h",  "m3/h",  "Nm3/h", "MJ/h", "GJ/h",  "Kg/m", "t/m",
                                       "L/m",  "m/m",  "m3/m", "Nm3/m", "MJ/m", "GJ/m",  "Kg/s",  "t/s",  "L/s",
                                       "m/s",  "m3/s", "Nm3/s", "MJ/s", "GJ/s", "Kg",    "t",     "L",    "m",
                                       "m3",   "Nm3",  "MJ",   "GJ",    "V",    "kV",    "A",     "kA",   "kW",
                                       "Hz",   "%",    "PH",   "mm"});

// Agrees with kLcdSignalList only up to "BA2" (16). Three resistance entries then stand where that
// list has one, which moves the later ones by two: "4-20mA" is 24 here and 22 there. The lists
// must not be exchanged.
const CListTable kLcdFlowSignalList({"B",       "S",       "K",      "E",       "T",       "J",      "R",
                                     "N",       "F2",      "Wre3-25", "Wre5-26", "Cu50",   "Cu53",   "Cu100",
                                     "Pt100",   "BA1",     "BA2",    "线性电阻", "0-350远传", "30-350远传", "0-20mV",
                                     "0-100mV", "0-20mA",  "0-10mA", "4-20mA",  "0～5V",   "1～5V",  "0～10V",
                                     "√0-10mA", "√4-20mA", "√0-5V",  "√1-5V"});
