#include "pages/led/ledxj4sysdlg.h"

DlgTemplate CLedXJ4SysDlg::Template(const CPageFields& f) {
    return SysTemplate(f, 100, {1211, 1208, 1207, 1206, 1205, 1209, 1109, 1110, 1210, 1568});
}
