// Dialog templates of the configuration pages (one maker per page) and of the
// connecting box, and the once-only registration their constructors run, so
// that a page finds its template by id whether or not a sheet was built first.
#pragma once

#include "platform/dlgtemplate.h"

// Registers maker() under id unless a template of that id is registered already.
void EnsurePageTemplate(UINT id, DlgTemplate (*maker)());

DlgTemplate Ledx1InitTemplate();
DlgTemplate Ledx2InitDlgTemplate();
DlgTemplate LedManInitDlgTemplate();
DlgTemplate LedPidInitDlgTemplate();
DlgTemplate LedPPidInitDlgTemplate();
DlgTemplate LedLLInitDlgTemplate();
DlgTemplate LedRLInitDlgTemplate();
DlgTemplate LedRjyInitDlgTemplate();
DlgTemplate LedXjInitDlgTemplate();
DlgTemplate LcdJlyInitDlgTemplate();
DlgTemplate LcdRjySysDlgTemplate();
DlgTemplate DlgJlyV16InitTemplate();
DlgTemplate LedXJ4InitDlgTemplate();
DlgTemplate PidV16AlmDlgTemplate();
DlgTemplate LedPPid1InitDlgTemplate();
DlgTemplate JlyV32AiDlgTemplate();
DlgTemplate JlyV32DiDlgTemplate();
DlgTemplate JlyV32CfgFileTemplate();
DlgTemplate JlyVH00SysCfgTemplate();
DlgTemplate LedsPidInitDlgTemplate();
DlgTemplate BQ30InitDlgTemplate();
DlgTemplate BQ60InitDlgTemplate();
DlgTemplate JlyXB00NInitDlgTemplate();

