#include "pages/recorder/jlyv16aidlg.h"

#include "resources/pagetemplates.h"

CJlyV16AiDlg::CJlyV16AiDlg() : CPropertyPage(IDD), m_nFirstChan(0), m_nChanCount(6), m_nDoCount(18) {
    EnsurePageTemplate(IDD, &JlyV16AiDlgTemplate);
    for (CString& label : m_strChanLabel) label = "通道01";
}

CJlyV16AiDlg::~CJlyV16AiDlg() = default;
