// A recorder channel's four alarm levels and how messages name each level's fields.
#pragma once

inline constexpr int kRecorderAlarmLevels = 4;

// By level (low-low, low, high, high-high): function, contact, value, dead band.
inline const char* const kAlarmLevelFieldNames[kRecorderAlarmLevels][4] = {
    {"下下限功能", "下下限触点", "下下限报警值", "下下限回差"},
    {"下限功能", "下限触点", "下限报警值", "下限回差"},
    {"上限功能", "上限触点", "上限报警值", "上限回差"},
    {"上上限功能", "上上限触点", "上上限报警值", "上上限回差"},
};

// By level: the file keys of the same fields.
inline const char* const kAlarmLevelKeys[kRecorderAlarmLevels][4] = {
    {"AlmFunc[0]", "AlmNumber[0]", "AlmValue[0]", "AlmDBand[0]"},
    {"AlmFunc[1]", "AlmNumber[1]", "AlmValue[1]", "AlmDBand[1]"},
    {"AlmFunc[2]", "AlmNumber[2]", "AlmValue[2]", "AlmDBand[2]"},
    {"AlmFunc[3]", "AlmNumber[3]", "AlmValue[3]", "AlmDBand[3]"},
};
