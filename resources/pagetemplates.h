// Dialog templates of the configuration pages (one maker per page) and of the
// connecting box, and the once-only registration their constructors run, so
// that a page finds its template by id whether or not a sheet was built first.
#pragma once

#include "platform/dlgtemplate.h"

// Registers maker() under id unless a template of that id is registered already.
void EnsurePageTemplate(UINT id, DlgTemplate (*maker)());

DlgTemplate LedXjAiDlgTemplate();
DlgTemplate LedXjAi2DlgTemplate();
DlgTemplate LedXjAoDlgTemplate();
DlgTemplate LedXjAlmDlgTemplate();
DlgTemplate LedXjSysDlgTemplate();
DlgTemplate LedXjInitDlgTemplate();
DlgTemplate LcdJlyAiCfgTemplate();
DlgTemplate LcdJlyAlmCfgTemplate();
DlgTemplate LcdJlyAoCfgDlgTemplate();
DlgTemplate LcdJlyKbCfgDlgTemplate();
DlgTemplate LcdJlySysCfgDlgTemplate();
DlgTemplate LcdJlyInitDlgTemplate();
DlgTemplate LcdPidAiDlgTemplate();
DlgTemplate LcdPidAlmDlgTemplate();
DlgTemplate LcdPidAoDlgTemplate();
DlgTemplate LcdPidKbDlgTemplate();
DlgTemplate LcdPidSysDlgTemplate();
DlgTemplate LcdPidCtrlDlgTemplate();
DlgTemplate LcdPidSvDlgTemplate();
DlgTemplate LcdsPidAiDlgTemplate();
DlgTemplate LcdsPidAlmDlgTemplate();
DlgTemplate LcdsPidAoDlgTemplate();
DlgTemplate LcdsPidKbDlgTemplate();
DlgTemplate LcdsPidCtrlDlgTemplate();
DlgTemplate LcdsPidSysDlgTemplate();
DlgTemplate LcdLLAlmDlgTemplate();
DlgTemplate LcdRjySysDlgTemplate();
DlgTemplate MfAiDlgTemplate();
DlgTemplate MfAoDlgTemplate();
DlgTemplate MfSysDlgTemplate();
DlgTemplate DlgJlyV16RecTemplate();
DlgTemplate MF3AiDlgTemplate();
DlgTemplate MF3AoDlgTemplate();
DlgTemplate MF3AlmDlgTemplate();
DlgTemplate MF3SysDlgTemplate();
DlgTemplate Mfs3AiDlgTemplate();
DlgTemplate MFs3AoDlgTemplate();
DlgTemplate MFs3SysDlgTemplate();
DlgTemplate LedXJ4SysDlgTemplate();
DlgTemplate LedXJ4InitDlgTemplate();
DlgTemplate LedXJ4AiDlgTemplate();
DlgTemplate LedXJ4AoDlgTemplate();
DlgTemplate LedXJ4AlmDlgTemplate();
DlgTemplate PidV16AlmDlgTemplate();
DlgTemplate LcdJly3AiDlgTemplate();
DlgTemplate JlyV32AiDlgTemplate();
DlgTemplate JlyV32DisDlgTemplate();
DlgTemplate JlyV32DiDlgTemplate();
DlgTemplate JlyV32CfgFileTemplate();
DlgTemplate JlyVH00SysCfgTemplate();
DlgTemplate MfcAiDlgTemplate();
DlgTemplate JlyXB00NDisDlgTemplate();
DlgTemplate JlyXB00NAiDlgTemplate();

DlgTemplate ConnectDlgTemplate();  // the connecting box
