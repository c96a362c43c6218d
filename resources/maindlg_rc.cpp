/*
 * Builds the main dialog, template 135, from fixed positions: connection settings on the left, the
 * meter's type, version and channel on the right with the command buttons below. Two helpers
 * generate the long lists, one from the type table and one by counting ports.
 */
#include "core/types/typerow.h"
#include "resources/coretemplates.h"

namespace {

// The type list the template carries; start-up replaces it with the short names.
std::vector<CString> TemplateTypeList() {
    std::vector<CString> items;
    // One item per table row in table order, so a list index is also a row index. A row without a
    // template name gets its plain name with the DUZ- prefix.
    for (const TypeRow& row : kTypeRows)
        items.push_back(row.templateName ? CString(row.templateName) : "DUZ-" + CString(row.name));
    return items;
}

std::vector<CString> PortList() {
    std::vector<CString> items;
    // COM1 has index 0, so a port's number is its index plus one, up to COM32 at index 31.
    for (int n = 1; n <= 32; ++n) items.push_back(CString::Formatted("COM%d", n));
    return items;
}

}  // namespace

DlgTemplate MainDlgTemplate() {
    DlgTemplate t;
    t.id = 135;
    t.caption = "仪表标定V4.96";
    t.cx = 259;
    t.cy = 121;
    t.fontFace = "System";
    t.fontPoints = 10;
    // List heights include the opened part, so lists overlap the rows below only while open. The
    // version list starts empty. The channel label has an id of its own, 2016, which lets code
    // address it apart from the other labels. The calibrate button is IDOK with the default style,
    // so Enter presses it.
    t.controls = {
        Label("通讯方式：").At(20, 10, 40, 8),
        DropList(1098, {"串口", "以太网"}).At(66, 8, 39, 49),
        Label("仪表串口：").At(20, 23, 40, 8),
        DropList(1097, PortList()).At(66, 21, 39, 49),
        Label("波  特  率：").At(20, 36, 41, 8),
        DropList(1102, {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"}).At(66, 34, 39, 49),
        Label("校  验  位：").At(20, 49, 41, 8),
        DropList(1104, {"无校验", "奇校验", "偶校验"}).At(66, 47, 39, 47),
        Label("停  止  位：").At(20, 62, 41, 8),
        DropList(1103, {"1位", "2位"}).At(66, 60, 39, 29),
        Label("仪表地址：").At(20, 75, 40, 8),
        EditBox(2017).At(66, 74, 39, 12),
        Label("IP地址：").At(20, 92, 32, 8),
        IpAddress(1727).At(15, 103, 100, 13),
        Label("仪表类型：").At(128, 9, 41, 8),
        DropList(1100, TemplateTypeList()).At(172, 7, 75, 213),
        Label("仪表版本：").At(128, 24, 41, 8),
        DropList(1036).At(172, 21, 75, 120),
        Label("通道号：", 2016).At(128, 38, 33, 8),
        DropList(1035, {"通道1"}).At(172, 35, 39, 120),
        Label("").At(105, 35, 15, 0),
        PushButton(IDOK, "标定").At(134, 55, 50, 14).Style(BS_DEFPUSHBUTTON),
        PushButton(1068, "参数设置").At(192, 55, 50, 14),
        PushButton(1070, "实时数据").At(134, 72, 50, 14),
        PushButton(1067, "退出").At(163, 91, 50, 14),
    };
    return t;
}
