// An Ethernet address of a recorder system page: the four octets the page
// holds (first octet first), shown in its IP-address control at once
// whenever that control has a window, so that an address read or loaded
// appears without the page being shown again.
#pragma once

#include <vector>

#include "pages/common/regblock.h"
#include "platform/ipaddressctrl.h"

namespace heldaddress {

// The address as two registers from reg, the first octet in the high byte of reg; each octet
// carries key (null: none), the first first.
void Registers(CRegBlock& b, int reg, int (&octets)[4], const char* key, const char* label);
// The octets into the control (when it has a window).
void Show(CIPAddressCtrl& ctrl, const int (&octets)[4]);
// The control's fields when it has a window, else the octets held.
std::vector<int> Fields(const CIPAddressCtrl& ctrl, const int (&octets)[4]);
// The low 8 bits of each field (missing ones 0) into the octets, then shown.
void Set(CIPAddressCtrl& ctrl, int (&octets)[4], const std::vector<int>& fields);

}  // namespace heldaddress
