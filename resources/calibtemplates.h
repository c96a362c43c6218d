// Dialog templates of the calibration pages and their once-only registration.
#pragma once

#include "platform/dlgtemplate.h"

// Registers every calibration page template not registered yet.
void EnsureCalibTemplates();

// The input-range page layout (开始, three sampling groups, 标定, 写入, 读取).
DlgTemplate RangePageTemplate(UINT id, const char* caption, int cx, int cy, const char* low,
                              const char* high, const char* check);
DlgTemplate AutoDlgTemplate();

// The texts of a resistance page with a reference pair.
struct RefPairTemplateText {
    const char* refGroup;
    int refGroupId;
    const char* low;
    const char* high;
    const char* check;
    int checkX;                   // x of the check group
    const char* second;           // label of the second constant
    bool wiringStatic;            // the wiring status under the error
    bool secondReadingDisabled;   // the second reading edits are not filled
};
DlgTemplate RefPairPageTemplate(UINT id, const char* caption, int cx, int cy, const RefPairTemplateText& text);

// Dialog ids of the calibration pages.
enum : UINT {
    IDD_DLG20MA = 129,
    IDD_DLG100MV = 130,
    IDD_DLG5V = 131,
    IDD_DLG20MV = 132,
    IDD_DLGPT100 = 133,
    IDD_DLGCU50 = 134,
    IDD_DLGCU100 = 141,
    IDD_DLGCOLD = 142,
    IDD_DLG10MA = 143,
    IDD_DLG40MV = 144,
    IDD_DLGAO5V = 145,
    IDD_AUTODLG = 149,
    IDD_LINERR = 150,
    IDD_PT100ZORN = 297,
    IDD_DLGPT100L = 365,
};
