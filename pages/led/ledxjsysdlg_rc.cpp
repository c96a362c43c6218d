#include "pages/led/ledxjsysdlg.h"

DlgTemplate CLedXjSysDlg::Template(const CPageFields& f) {
    return SysTemplate(f, 120, {1211, 1208, 1207, 1206, 1205, 1108, 1209, 1210, 1109, 1110});
}
