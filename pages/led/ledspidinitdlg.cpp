#include "pages/led/ledspidinitdlg.h"

#include "resources/pagetemplates.h"

LedsPidInitDlg::LedsPidInitDlg() : COrderInitPage(IDD, kOrderCodeEdit) {
    EnsurePageTemplate(IDD, &LedsPidInitDlgTemplate);
}

LedsPidInitDlg::~LedsPidInitDlg() = default;

void LedsPidInitDlg::DescribeValues(CInitValues& v) {
    v.FunctionList(m_nAlarmRelays, m_cbAlarmRelays, "报警继电器数量", 1099);
    v.FunctionList(m_nOutputFunc, m_cbOutputFunc, "输出功能", 1894);
}

void LedsPidInitDlg::Send() {
    if (!CheckValues()) return;
    const std::vector<BYTE> data = {static_cast<BYTE>(m_nAlarmRelays), static_cast<BYTE>(m_nOutputFunc)};
    if (Sender().SendFrame(CInitSender::kInitData, data)) ShowDone();
}
