// Data exchange bindings, used inside DoDataExchange in the order written.
// Numbers show and parse in the C locale. A float shows as "%.6g"; an edit
// whose text still equals what data exchange last showed gives back the exact
// value shown. Texts that are not a number fail with "请输入一个数字。" (float,
// double) or "请输入一个整数。" (integers). Disabled and hidden controls exchange too.
#pragma once

#include "platform/dataexchange.h"

void DDX_Text(CDataExchange* pDX, int id, CString& value);
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, UINT& value);  // also DWORD (the same type)
void DDX_Text(CDataExchange* pDX, int id, long& value);
void DDX_Text(CDataExchange* pDX, int id, float& value);
void DDX_Text(CDataExchange* pDX, int id, double& value);
// Selected entry index; -1 when nothing is chosen. An index beyond the entries chooses nothing.
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
// Whether the user picked an entry (the one shown included) since DDX_CBIndex last showed one.
bool DDX_CBPicked(CDataExchange* pDX, int id);
// Drop-down list: the selected entry's text (showing selects the entry equal to it).
// Drop-down combo: the edit text.
void DDX_CBString(CDataExchange* pDX, int id, CString& value);
// Attaches `ctrl` to the control the first time.
void DDX_Control(CDataExchange* pDX, int id, CWnd& ctrl);
void DDX_Check(CDataExchange* pDX, int id, int& value);
// Each radio button is a group of its own: 0 when checked, -1 when not.
void DDX_Radio(CDataExchange* pDX, int id, int& value);
void DDX_IPAddress(CDataExchange* pDX, int id, DWORD& value);
// After the DDX_Text of the same control: limits typing to maxChars bytes; a longer text fails
// with "请输入不超过%d个字符。".
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars);
