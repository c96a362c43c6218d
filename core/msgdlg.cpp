/*
 * Passes its resource template to EnsureCoreTemplate when constructed; everything else is
 * CDialog's own behaviour.
 */
#include "core/msgdlg.h"

#include "resources/coretemplates.h"

BEGIN_MESSAGE_MAP(CMsgdlg, CDialog)
END_MESSAGE_MAP()

CMsgdlg::CMsgdlg(CWnd* pParent) : CDialog(IDD, pParent) { EnsureCoreTemplate(IDD, &MsgdlgTemplate); }

CMsgdlg::~CMsgdlg() = default;

void CMsgdlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }
