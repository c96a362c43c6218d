/*
 * Empties the list before filling it, so a refill doesn't pile up entries; with relays at 0 just
 * "无" remains.
 */
#include "pages/common/contactlist.h"

#include "platform/combobox.h"

void FillContactList(CComboBox& list, int relays) {
    list.ResetContent();
    list.AddString("无");
    for (int n = 1; n <= relays; ++n) list.AddString(CString::Formatted("DO%02d", n));
}
