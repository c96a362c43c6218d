/*
 * Holds the entries of the patrol pages' lists, where position is meaning: the index of an entry
 * is the code exchanged with the instrument. Inserting, removing or reordering an entry therefore
 * changes what is read and written. Similar lists for different meters number their entries
 * differently and can't replace each other.
 */
#include "pages/led/xjlists.h"

// Each name has 12 bytes including its NUL. "30-350远传" takes 10 bytes in GBK but 12 in UTF-8,
// where the NUL would no longer fit.
const char kXjSignalNames[kXjSignalCount][2][12] = {
    {"B", "B"},
    {"S", "S"},
    {"K", "K"},
    {"E", "E"},
    {"T", "T"},
    {"J", "J"},
    {"R", "R"},
    {"N", "N"},
    {"F2", "F2"},
    {"Wre3-25", "Wre3-25"},
    {"Wre5-26", "Wre5-26"},
    {"Cu50", "Cu50"},
    {"Cu53", "Cu53"},
    {"Cu100", "Cu100"},
    {"Pt100", "Pt100"},
    {"BA1", "BA1"},
    {"BA2", "BA2"},
    {"线性电阻", "线性电阻"},
    {"0-350远传", "0-350远传"},
    {"30-350远传", "30-350远传"},
    {"0-20mV", "0-20mV"},
    {"0-40mV", "0-40mV"},
    {"0-100mV", "0-100mV"},
    {"±20mV", "±20mV"},
    {"±100mV", "±100mV"},
    {"0-20mA", "0-20mA"},
    {"0-10mA", "0-10mA"},
    {"4-20mA", "4-20mA"},
    {"0-5V", "0-5V"},
    {"1-5V", "1-5V"},
    {"±5V", "保留"},
    {"0-10V", "0-10V"},
    {"√0-10mA", "√0-10mA"},
    {"√4-20mA", "√4-20mA"},
    {"√0-5V", "√0-5V"},
    {"√1-5V", "√1-5V"},
};

// Takes the first column only; CXjAi8Page puts the second one into the controls when the type
// calls for it. The pointers refer to the static table and stay valid.
const CListTable kXjSignalList([] {
    std::vector<const char*> names;
    for (const auto& name : kXjSignalNames) names.push_back(name[0]);
    return names;
}());

// Same order as kXjSignalNames, so "4-20mA" is 27 in both; the spelling differs at 28, 29 and 31.
const CListTable kXj4SignalList({"B",       "S",       "K",       "E",       "T",        "J",
                                 "R",       "N",       "F2",      "Wre3-25", "Wre5-26",  "Cu50",
                                 "Cu53",    "Cu100",   "Pt100",   "BA1",     "BA2",      "线性电阻",
                                 "0-350远传", "30-350远传", "0-20mV", "0-40mV", "0-100mV", "±20mV",
                                 "±100mV",  "0-20mA",  "0-10mA",  "4-20mA",  "0～5V",    "1～5V",
                                 "±5V",     "0～10V",  "√0-10mA", "√4-20mA", "√0-5V",    "√1-5V"});

const CListTable kXjSwitchList({"关", "开"});
// Shared by the channel alarms of CXjAi8Page and the outputs of CXjAlmPage.
const CListTable kXjAlarmTypeList({"无报警", "下限报警", "上限报警"});
const CListTable kXjChannelList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
                                 "16"});
// "运算" takes index 0, so channel 3 is index 3 here but index 2 in kXjChannelList.
const CListTable kXj4ChannelList({"运算", "通道1", "通道2", "通道3", "通道4"});
const CListTable kXjAoModeList({"采样值", "统一", "平均值", "最大值", "最小值"});
// Without "统一", "平均值" is 1 here and 2 in kXjAoModeList.
const CListTable kXj4AoModeList({"采样值", "平均值", "最大值", "最小值"});
const CListTable kXjAoSignalList({"0~10mA", "0~20mA", "4~20mA", "0~5V", "1~5V"});
const CListTable kXjAlarmModeList({"分别报警", "统一报警同一设定报警值", "统一报警分别设定报警值"});
// Index 1 is the last mode here, while kXjAlarmModeList splits the unified alarm into 1 and 2.
const CListTable kXj4AlarmModeList({"分别报警", "统一报警"});
// CLedXjSysDlg selects index 1 by number for fixed alarms, so "打开" must stay second.
const CListTable kXjAlarmMemoryList({"关闭", "打开"});
const CListTable kXj4ComputeList({"无运算功能", "平均值运算", "判断最大值", "判断最小值", "加法运算", "减法运算"});
