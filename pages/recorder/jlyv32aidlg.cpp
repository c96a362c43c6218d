#include "pages/recorder/jlyv32aidlg.h"

#include "resources/pagetemplates.h"

CJlyV32AiDlg::CJlyV32AiDlg() : CPropertyPage(IDD), m_nFirstChan(0) {
    EnsurePageTemplate(IDD, &JlyV32AiDlgTemplate);
    for (CString& label : m_strChanLabel) label = "通道01";
}

CJlyV32AiDlg::~CJlyV32AiDlg() = default;
