// Template of the gas-composition pages: the components in two columns
// (indices 0 to 9 on the left), each a name, its formula and an edit, under
// the column header; "成分总和" with its edit, "读取" and "写入" below.
#pragma once

#include "platform/dlgtemplate.h"

class CPageFields;

// names: name and formula of each of the n components; the edits as the page's fields show them.
DlgTemplate GasMixTemplate(const CPageFields& f, const char* caption, const char* header,
                           const char* const (*names)[2], int n);
