// A fresh headless backend per test, and a small dialog with one control of each kind.
#pragma once

#include <gtest/gtest.h>

#include "platform/afx.h"
#include "platform/headless.h"

// Installs the backend before and after each test, so answers left unused and boxes recorded by
// one test do not reach the next. A fixture that overrides SetUp or TearDown must call these too,
// as FileDialogs does.
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override { headless::Install(); }
    void TearDown() override { headless::Install(); }
};

enum : int {
    kTestDlg = 9100,
    kEdit = 1001,
    kEdit2 = 1002,
    kEdit3 = 1003,
    kList = 1010,
    kCombo = 1011,
    kButton = 1020,
    kCheck = 1021,
    kRadio1 = 1022,
    kRadio2 = 1023,
    kGroup = 1030,
    kIp = 1040,
    kColor = 1050,
    kStatic = 1060,
};

// Returned by value, so a test can add controls of its own before handing the template to a
// CDialog.
inline DlgTemplate TestTemplate(UINT id = kTestDlg, const char* caption = "测试") {
    DlgTemplate t;
    t.id = id;
    t.caption = caption;
    t.cx = 200;
    t.cy = 150;
    // Positions are in dialog units. The list and the combo are 60 high but only 16 apart, because
    // that height includes the opened list.
    t.controls = {
        EditBox(kEdit).At(10, 10, 60, 12),
        EditBox(kEdit2).At(10, 26, 60, 12),
        EditBox(kEdit3).At(10, 42, 60, 12),
        DropList(kList, {"串口", "以太网", "其他"}).At(80, 10, 60, 60),
        DropCombo(kCombo, {"COM1", "COM2"}).At(80, 26, 60, 60),
        PushButton(kButton, "读取").At(150, 10, 40, 14),
        CheckBox(kCheck, "启用").At(150, 30, 40, 10),
        RadioButton(kRadio1, "A").At(150, 44, 40, 10),
        RadioButton(kRadio2, "B").At(150, 56, 40, 10),
        GroupBox("分组", kGroup).At(5, 60, 100, 40),
        IpAddress(kIp).At(10, 70, 80, 12),
        ColorPicker(kColor).At(10, 86, 30, 12),
        Label("标签", kStatic).At(10, 110, 40, 8),
        PushButton(IDOK, "确定").At(100, 130, 40, 14),
        PushButton(IDCANCEL, "取消").At(150, 130, 40, 14),
    };
    return t;
}
