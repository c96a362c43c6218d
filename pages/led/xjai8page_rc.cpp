/*
 * Passes six alarm control functions to the shared input grid, which places them as a group under
 * the matching channel columns.
 */
#include "pages/led/xjai8page.h"

#include "platform/dlgtemplate.h"

DlgTemplate CXjAi8Page::GridTemplate(const CPageFields& f, const char* caption) {
    return CXjAiPage<8>::GridTemplate(
        f, caption,
        {{&Alm1TypeCtrl}, {&Alm2TypeCtrl}, {&Alm1ValueCtrl}, {&Alm2ValueCtrl}, {&Alm1DbandCtrl}, {&Alm2DbandCtrl}});
}
