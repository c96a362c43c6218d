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
