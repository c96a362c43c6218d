/*
 * Gathers what a dialog template needs to know about its controls, from plans or a field list,
 * into one map keyed by control id. The constructors all feed Add, where the first field to claim
 * a control keeps it, so the order of adding matters. The getters and Control then read the map
 * through Find, and UsePageTemplate hands such a collection to a template maker.
 */
#include "pages/common/pagefields.h"

#include <stdexcept>
#include <string>

#include "pages/common/pageplan.h"
#include "pages/common/regpage.h"
#include "platform/dlgtemplate.h"

namespace {

bool IsList(RegBind bind) { return bind == RegBind::kList; }

}  // namespace

CPageFields::CPageFields(CRegPage& page) {
    CPagePlan shown(CPagePlan::kRead);
    page.DescribeExchange(shown);
    Add(shown);
    // Added second, so it supplies just the controls that the read description left out.
    CPagePlan kept(CPagePlan::kRead);
    page.DescribeFile(kept);
    Add(kept);
}

CPageFields::CPageFields(const CPagePlan& plan) { Add(plan); }

CPageFields::CPageFields(const CRegFieldList& fields) {
    for (const CRegField& f : fields) Add(f);
}

void CPageFields::Add(const CPagePlan& plan) {
    plan.ForEachField([this](const CRegField& f) { Add(f); });
}

void CPageFields::Add(const CRegField& f) {
    const auto kindOf = [](RegBind bind) {
        if (bind == RegBind::kAddress) return Kind::kAddress;
        return IsList(bind) ? Kind::kList : bind == RegBind::kCheck ? Kind::kCheck : Kind::kEdit;
    };
    // ShownAsList outranks the binding when the kind is chosen. Entries are kept whatever the
    // kind, so an edit field can offer them as suggestions.
    if (f.Control() != 0 && f.Binding() != RegBind::kNone && !Has(f.Control()))
        m_shown[f.Control()] = {f.Label(), f.Name(), f.Item(), f.InnerItem(), f.OuterItem(),
                                f.ShownAsList() ? Kind::kList : kindOf(f.Binding()), f.Entries().Items()};
    for (const CRegField::PackedPart& p : f.Parts()) {
        // The field itself went in above, so a part on the same control is skipped.
        if (p.ctrl == 0 || p.bind == RegBind::kNone || Has(p.ctrl)) continue;
        // A part without a label of its own is named by the field's.
        const char* name = p.label ? p.pieces.Name() : f.Name();
        const CString item = p.label ? p.pieces.Item() : f.Item();
        const CString inner = p.label ? p.pieces.InnerItem() : f.InnerItem();
        const CString outer = p.label ? p.pieces.OuterItem() : f.OuterItem();
        m_shown[p.ctrl] = {p.label ? p.label : f.Label(), name, item, inner, outer, kindOf(p.bind), p.entries.Items()};
    }
}

void UsePageTemplate(UINT id, PageTemplateMaker maker, const std::function<CPageFields()>& fields) {
    // Once a template is registered under id, neither fields nor maker is called, so later changes
    // to the description don't reach it.
    if (FindDlgTemplate(id)) return;
    DlgTemplate t = maker(fields());
    t.id = id;
    RegisterDlgTemplate(std::move(t));
}

const CPageFields::Shown& CPageFields::Find(int ctrl) const {
    auto it = m_shown.find(ctrl);
    if (it == m_shown.end()) throw std::logic_error("no field of the page is shown on control " + std::to_string(ctrl));
    return it->second;
}

const CString& CPageFields::Label(int ctrl) const { return Find(ctrl).label; }

const CString& CPageFields::Name(int ctrl) const { return Find(ctrl).name; }

const CString& CPageFields::Item(int ctrl) const { return Find(ctrl).item; }

const CString& CPageFields::InnerItem(int ctrl) const { return Find(ctrl).inner; }

const CString& CPageFields::OuterItem(int ctrl) const { return Find(ctrl).outer; }

const std::vector<CString>& CPageFields::Entries(int ctrl) const { return Find(ctrl).entries; }

DlgControl CPageFields::Control(int ctrl) const {
    const Shown& s = Find(ctrl);
    switch (s.kind) {
    case Kind::kList: return DropList(ctrl, s.entries);
    case Kind::kCheck: return CheckBox(ctrl, s.label);
    case Kind::kAddress: return IpAddress(ctrl);
    case Kind::kEdit: break;
    }
    return EditBox(ctrl);
}

DlgLayout& FieldRows(DlgLayout& l, const CPageFields& f, std::initializer_list<int> ids) {
    // Rows follow the order of ids. An id without a field throws midway, with the earlier rows
    // already added.
    for (int id : ids) l.Row(f.Field(id));
    return l;
}

void AddReadWriteButtons(DlgTemplate& t, int gap, int writeId) {
    // The current height becomes the top of the buttons, so the other controls must be in place
    // before this call. With cx 200 and gap 20 the buttons start at x 40 and 110, leaving 90 to
    // 110 free, and cy grows by 21.
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 50 - gap / 2, y, 50, 14));
    t.controls.push_back(PushButton(writeId, "写入").At(t.cx / 2 + gap / 2, y, 50, 14));
    t.cy = y + 14 + 7;
}
