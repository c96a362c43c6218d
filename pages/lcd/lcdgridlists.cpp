/*
 * Defines the lists that several LCD pages share, and a helper that extends the regulators' alarm
 * list. An entry's index is its code, so entries may be appended but not reordered.
 */
#include "pages/lcd/lcdgridlists.h"

#include <utility>

const CListTable kLcdOutputTypeList({"无", "0～10mA", "0～20mA", "4～20mA", "0～5V", "1～5V", "0～10V"});

const CListTable kLcdRegulatorAlarmList({"无报警", "下限报警", "上限报警", "偏差内报警", "偏差外报警", "下偏差报警",
                                         "上偏差报警", "输出下限报警", "输出上限报警", "曲线停止报警",
                                         "环路断线报警"});

// Copies the shared entries first, so their codes 0 to 10 stay as they are and the first entry of
// more gets code 11.
CListTable LcdRegulatorAlarmListWith(std::vector<const char*> more) {
    std::vector<const char*> entries;
    for (int i = 0; i < kLcdRegulatorAlarmList.GetCount(); ++i) entries.push_back(kLcdRegulatorAlarmList.GetEntry(i));
    entries.insert(entries.end(), more.begin(), more.end());
    return CListTable(std::move(entries));
}

const CListTable kLcdLimitAlarmList({"无报警", "下限报警", "上限报警"});

const CListTable kLcdMeterChannelList({"通道1", "通道2", "通道3", "通道4", "瞬时", "瞬热"});

const CListTable kLcdVolumeChannelList({"通道1", "通道2", "容积1", "质量1", "容积2", "质量2"});
