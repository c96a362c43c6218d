// Dialog templates as C++ data: caption, size in dialog units (2 pixels per
// unit on both axes), font, and controls at rectangles in dialog units.
// platform/dlglayout.h places controls automatically instead.
#pragma once

#include <vector>

#include "platform/constants.h"
#include "platform/cstring.h"
#include "platform/wndstate.h"

inline constexpr int kPixelsPerDlgUnit = 2;

struct DlgControl {
    WndKind kind = WndKind::Static;
    int id = IDC_STATIC;
    CString text;
    std::vector<CString> items;  // initial list entries of a combo, in order (never sorted)
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    DWORD style = 0;             // WS_DISABLED, ES_PASSWORD, ES_READONLY, ES_MULTILINE, SS_*, BS_DEFPUSHBUTTON
    bool hidden = false;         // created without WS_VISIBLE
    UINT icon = 0;               // an icon static's icon resource

    DlgControl& At(int px, int py, int w, int h) { x = px; y = py; cx = w; cy = h; return *this; }
    DlgControl& Style(DWORD s) { style |= s; return *this; }
    DlgControl& Hidden() { hidden = true; return *this; }
};

// Control makers.
DlgControl Label(const CString& text, int id = IDC_STATIC);
DlgControl EditBox(int id, DWORD style = 0);
DlgControl DropList(int id, std::vector<CString> items = {});
DlgControl DropCombo(int id, std::vector<CString> items = {});
DlgControl PushButton(int id, const CString& text);
DlgControl CheckBox(int id, const CString& text);
DlgControl RadioButton(int id, const CString& text);
// A static showing the icon resource iconId (SS_ICON).
DlgControl IconStatic(UINT iconId, int id = IDC_STATIC);
DlgControl GroupBox(const CString& text, int id = IDC_STATIC);
DlgControl IpAddress(int id);
DlgControl ColorPicker(int id);

struct DlgTemplate {
    UINT id = 0;
    CString caption;
    int cx = 0, cy = 0;          // dialog units
    CString fontFace = "System";
    int fontPoints = 9;
    std::vector<DlgControl> controls;
};

// Template store the dialogs look their ids up in; a template registered again replaces the old one.
void RegisterDlgTemplate(DlgTemplate t);
const DlgTemplate* FindDlgTemplate(UINT id);
