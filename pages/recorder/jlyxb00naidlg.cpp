#include "pages/recorder/jlyxb00naidlg.h"

#include "resources/pagetemplates.h"

CJlyXB00NAiDlg::CJlyXB00NAiDlg() : CPropertyPage(IDD), m_nKind(0), m_nChanCount(100) {
    EnsurePageTemplate(IDD, &JlyXB00NAiDlgTemplate);
}

CJlyXB00NAiDlg::~CJlyXB00NAiDlg() = default;
