/*
 * Carries one IP address between four held octets, a pair of packed registers and an address
 * control, which takes part only while it has a window.
 */
#include "pages/recorder/heldaddress.h"

namespace heldaddress {

void Registers(CRegBlock& b, int reg, int (&octets)[4], const char* key, const char* label) {
    // 192.168 travels as 192 * 256 + 168 = 49320.
    b.Packed(reg, RegEnc::kWord, label)
        .Part(octets[0], 256, 256, 0, RegBind::kNone, key)
        .Part(octets[1], 1, 256, 0, RegBind::kNone, key);
    b.Packed(reg + 1, RegEnc::kWord, label)
        .Part(octets[2], 256, 256, 0, RegBind::kNone, key)
        .Part(octets[3], 1, 256, 0, RegBind::kNone, key);
}

void Show(CIPAddressCtrl& ctrl, const int (&octets)[4]) {
    if (ctrl.m_hWnd)
        ctrl.SetAddress(static_cast<BYTE>(octets[0]), static_cast<BYTE>(octets[1]), static_cast<BYTE>(octets[2]),
                        static_cast<BYTE>(octets[3]));
}

std::vector<int> Fields(const CIPAddressCtrl& ctrl, const int (&octets)[4]) {
    if (ctrl.m_hWnd) {
        BYTE f[4] = {};
        ctrl.GetAddress(f[0], f[1], f[2], f[3]);
        return {f[0], f[1], f[2], f[3]};
    }
    return {octets[0], octets[1], octets[2], octets[3]};
}

void Set(CIPAddressCtrl& ctrl, int (&octets)[4], const std::vector<int>& fields) {
    // Exactly four octets are set whatever the length of fields: 300 becomes 44, and a fifth field
    // is ignored.
    for (size_t i = 0; i < 4; ++i) octets[i] = i < fields.size() ? fields[i] & 0xFF : 0;
    Show(ctrl, octets);
}

}  // namespace heldaddress
