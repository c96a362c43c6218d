// The layout the order-code initialisation pages share: the two radio buttons
// with the order-code edit and the function lists, the table of range edits
// and decimal-point lists, and the buttons.
#pragma once

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/dlgtemplate.h"

class CPageFields;
class DlgLayout;

struct OrderInitLayout {
    UINT id = 0;
    int orderCodeEdit = 0;
    std::vector<std::pair<CString, DlgControl>> functions;  // label, drop-down list
    int channels = 0;                                           // columns of the range table
    std::vector<CString> channelTitles;                         // their titles (none: no title line)
    std::vector<CString> rangeRows;                             // row labels of the range table
    std::function<DlgControl(int row, int channel)> rangeCell;
    std::vector<DlgControl> buttons;                            // behind "初始化"
    std::function<void(DlgLayout&)> more;                       // rows of the page's own, before the buttons
};

DlgTemplate OrderInitTemplate(const OrderInitLayout& l);

// A function list as the page's field on id shows it, labelled with the field's label and "：".
std::pair<CString, DlgControl> FunctionList(const CPageFields& f, int id);
// The same for each of ids, in that order.
std::vector<std::pair<CString, DlgControl>> FunctionLists(const CPageFields& f, std::initializer_list<int> ids);

// The entries of a count list: "无" first when withNone, then "1" .. top.
std::vector<CString> CountItems(int top, bool withNone);

// The function lists the LCD instruments and the recorders share: communication (1098),
// recording (1099), SD memory extension (1100), USB transfer (1101) and printing (1102), as
// the page's fields show them, labelled with the fields' labels.
std::vector<std::pair<CString, DlgControl>> RecorderFunctionLists(const CPageFields& f);
