// The relay-contact list of an alarm: "无" (no contact), then one entry per
// relay output, "DO01", "DO02", ...; entry k is the contact code k.
#pragma once

class CComboBox;

void FillContactList(CComboBox& list, int relays);
