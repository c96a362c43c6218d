#include "pages/led/xjai8page.h"

#include "platform/dlgtemplate.h"

DlgTemplate CXjAi8Page::GridTemplate(const CPageFields& f, const char* caption, int firstNumber) {
    return CXjAiPage<8>::GridTemplate(f, caption, firstNumber,
                                      {{"第1报警类型", &Alm1TypeCtrl},
                                       {"第2报警类型", &Alm2TypeCtrl},
                                       {"第1报警值", &Alm1ValueCtrl},
                                       {"第2报警值", &Alm2ValueCtrl},
                                       {"第1报警回差", &Alm1DbandCtrl},
                                       {"第2报警回差", &Alm2DbandCtrl}});
}
