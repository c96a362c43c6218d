// A page's dialog template made from the page's fields (see CPageFields), and
// its registration: once per template id, from the first page that asks.
#pragma once

#include <functional>

#include "platform/types.h"

class CPageFields;
struct DlgTemplate;

using PageTemplateMaker = DlgTemplate (*)(const CPageFields& fields);

// Registers maker's template under id unless one of that id is registered; fields() describes the
// page only then.
void UsePageTemplate(UINT id, PageTemplateMaker maker, const std::function<CPageFields()>& fields);
