#include "pages/controller/bq30ctrlcfgdlg.h"

#include "resources/pagetemplates.h"

BQ30CtrlCfgDlg::BQ30CtrlCfgDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &BQ30CtrlCfgDlgTemplate);
}

BQ30CtrlCfgDlg::~BQ30CtrlCfgDlg() = default;
