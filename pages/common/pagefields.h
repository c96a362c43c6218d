// The fields of a page's description as its dialog template takes them: a
// field's label, the kind of control that shows it and a list's entries,
// found by the control's id. A template names the field's control and takes
// the rest from here, so a label or an entry list is written once, in the
// description:
//
//   DlgTemplate CMyPage::Template(const CPageFields& f) {
//       ...
//       l.Row(f.Field(kAlmTypeId));                       // "报警打印" and its list
//       t.controls.push_back(f.Control(kBaudId).At(60, 7, 50, 120));
//   }
//
// A template asking for a control no field shows is a fault of the page:
// std::logic_error names the id.
#pragma once

#include <initializer_list>
#include <map>
#include <vector>

#include "pages/common/pagetemplate.h"
#include "pages/common/regblock.h"
#include "platform/cstring.h"
#include "platform/dlglayout.h"

class CPagePlan;
class CRegPage;

class CPageFields {
public:
    // The fields of the page's read description and of the fields it keeps for files.
    explicit CPageFields(CRegPage& page);
    // The fields of a plan.
    explicit CPageFields(const CPagePlan& plan);
    // Fields kept apart from any plan (a page that describes its values in a list of its own).
    explicit CPageFields(const CRegFieldList& fields);

    bool Has(int ctrl) const { return m_shown.count(ctrl) != 0; }
    // The label of the field (or packed part) shown on ctrl.
    const CString& Label(int ctrl) const;
    // The same without the channel, loop or group the field belongs to ("滤波系数" of
    // "通道2滤波系数"): a grid's row or column title.
    const CString& Name(int ctrl) const;
    // What the label names before that ("通道2" of "通道2滤波系数", "通道1" of "通道1：信号类型"):
    // the channel's, loop's or group's own title; empty for a label of no item.
    const CString& Item(int ctrl) const;
    // The innermost item ("报警1" of "回路1报警1报警功能", "通道2" of "通道2滤波系数"): an
    // alarm's title in the loop shown; empty for a label of no item.
    const CString& InnerItem(int ctrl) const;
    // The outermost item ("回路1" of "回路1报警1报警功能", "通道2" of "通道2滤波系数"): the
    // heading of the record the field belongs to.
    const CString& OuterItem(int ctrl) const;
    // The control that shows it: a drop-down list of its entries, a check box with its label,
    // an IP-address control or an edit box.
    DlgControl Control(int ctrl) const;
    // The label and the control, for a row.
    DlgField Field(int ctrl) const { return {Label(ctrl), Control(ctrl)}; }
    // The name and the control, for a row whose group or column names the item.
    DlgField Named(int ctrl) const { return {Name(ctrl), Control(ctrl)}; }
    // The entries of a list field, or the suggestions of an edit field that has entries (a
    // text typed into a drop-down combo).
    const std::vector<CString>& Entries(int ctrl) const;

private:
    enum class Kind { kEdit, kList, kCheck, kAddress };
    struct Shown {
        CString label;
        CString name;
        CString item;
        CString inner;
        CString outer;
        Kind kind = Kind::kEdit;
        std::vector<CString> entries;
    };
    void Add(const CPagePlan& plan);
    void Add(const CRegField& f);
    const Shown& Find(int ctrl) const;

    std::map<int, Shown> m_shown;  // the first field of each control
};

// A row for each field shown on ids, under its label.
DlgLayout& FieldRows(DlgLayout& l, const CPageFields& f, std::initializer_list<int> ids);

// "读取" (1087) and "写入" (writeId), 50 x 14 each and gap apart, centred on a line of their own
// below what the template holds; the template grows to hold them and the margin below.
void AddReadWriteButtons(DlgTemplate& t, int gap = 20, int writeId = 1022);
