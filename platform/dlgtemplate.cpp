/*
 * Builds control descriptions and keeps the registry of dialog templates by id. The makers all go
 * through make and leave the rectangle at zero, to be set with At or by DlgLayout. Registered
 * templates are owned by the store, and lookups hand out plain pointers into it.
 */
#include "platform/dlgtemplate.h"

#include <map>
#include <memory>

namespace {
DlgControl make(WndKind kind, int id, const CString& text, std::vector<CString> items = {}, DWORD style = 0) {
    DlgControl c;
    c.kind = kind;
    c.id = id;
    c.text = text;
    c.items = std::move(items);
    c.style = style;
    return c;
}

// A function-local static is built on first use, so templates can be registered even from static
// initialisers in other source files.
std::map<UINT, std::unique_ptr<DlgTemplate>>& store() {
    static std::map<UINT, std::unique_ptr<DlgTemplate>> s;
    return s;
}
}  // namespace

DlgControl Label(const CString& text, int id) { return make(WndKind::Static, id, text); }
DlgControl EditBox(int id, DWORD style) { return make(WndKind::Edit, id, CString(), {}, style); }
DlgControl DropList(int id, std::vector<CString> items) { return make(WndKind::ComboList, id, CString(), std::move(items)); }
DlgControl DropCombo(int id, std::vector<CString> items) { return make(WndKind::ComboEdit, id, CString(), std::move(items)); }
DlgControl PushButton(int id, const CString& text) { return make(WndKind::Button, id, text); }
DlgControl CheckBox(int id, const CString& text) { return make(WndKind::Check, id, text); }
DlgControl RadioButton(int id, const CString& text) { return make(WndKind::Radio, id, text); }
DlgControl IconStatic(UINT iconId, int id) {
    DlgControl c = make(WndKind::Static, id, CString(), {}, SS_ICON);
    c.icon = iconId;
    return c;
}
DlgControl GroupBox(const CString& text, int id) { return make(WndKind::Group, id, text); }
DlgControl IpAddress(int id) { return make(WndKind::IpAddress, id, CString()); }
DlgControl ColorPicker(int id) { return make(WndKind::ColorButton, id, CString()); }

// Takes ownership of t. Registering an id again destroys the earlier template, so pointers that
// FindDlgTemplate returned for it become invalid.
void RegisterDlgTemplate(DlgTemplate t) {
    UINT id = t.id;
    store()[id] = std::make_unique<DlgTemplate>(std::move(t));
}

// Uses find rather than operator[], which would insert an empty entry for an unknown id.
const DlgTemplate* FindDlgTemplate(UINT id) {
    auto it = store().find(id);
    return it == store().end() ? nullptr : it->second.get();
}
