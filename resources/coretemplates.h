// Dialog templates of the main window, the login box, the connecting box, the dormant
// dialogs, the application icon, and the once-only registration their
// constructors run.
#pragma once

#include "platform/dlgtemplate.h"
#include "platform/icon.h"

// The application icon (icon resource 128).
inline constexpr UINT IDR_MAINFRAME = 128;
IconImage AppIconImage();
// Registers maker() under id unless an icon of that id is registered already.
void EnsureCoreIcon(UINT id, IconImage (*maker)());

DlgTemplate MainDlgTemplate();    // 135
DlgTemplate LogDlgTemplate();     // 216
DlgTemplate Msg1DlgTemplate();    // 138
DlgTemplate MsgdlgTemplate();     // 136
DlgTemplate TesmoraDlgTemplate(); // 102
DlgTemplate AboutDlgTemplate();   // 100
DlgTemplate RealDataDlgTemplate(); // 281
DlgTemplate RwdlgTemplate();      // 137
DlgTemplate ConnectDlgTemplate(); // the connecting box

// Menu text of the about command (string 101).
extern const char kAboutMenuText[];

// Registers maker() under id unless a template of that id is registered already.
void EnsureCoreTemplate(UINT id, DlgTemplate (*maker)());
