/*
 * Passes its resource template to EnsureCoreTemplate on construction and leaves message handling
 * and data exchange to CDialog.
 */
#include "core/msg1dlg.h"

#include "resources/coretemplates.h"

BEGIN_MESSAGE_MAP(CMsg1Dlg, CDialog)
END_MESSAGE_MAP()

CMsg1Dlg::CMsg1Dlg(CWnd* pParent) : CDialog(IDD, pParent) { EnsureCoreTemplate(IDD, &Msg1DlgTemplate); }

CMsg1Dlg::~CMsg1Dlg() = default;

void CMsg1Dlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }
