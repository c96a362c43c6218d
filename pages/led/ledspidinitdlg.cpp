/*
 * Sends two list choices to the instrument as a two-byte frame. DescribeValues ties each member to
 * its list, and Send transmits them only once CheckValues has accepted them.
 */
#include "pages/led/ledspidinitdlg.h"

LedsPidInitDlg::LedsPidInitDlg() : COrderInitPage(IDD, kOrderCodeEdit) {
    UseTemplate(&Template);
}

LedsPidInitDlg::~LedsPidInitDlg() = default;

void LedsPidInitDlg::DescribeValues(CInitValues& v) {
    v.FunctionList(m_nAlarmRelays, m_cbAlarmRelays, "报警继电器数量", kAlarmRelaysList)
        .Entries({"无报警", "一路报警", "二路报警"});
    v.FunctionList(m_nOutputFunc, m_cbOutputFunc, "输出功能", kOutputFunctionList)
        .Entries({"无功能", "通讯功能", "模拟输出", "继电器输出"});
}

void LedsPidInitDlg::Send() {
    if (!CheckValues()) return;
    // The order is fixed, relays first: two alarm relays with communication give the bytes 2, 1.
    const std::vector<BYTE> data = {static_cast<BYTE>(m_nAlarmRelays), static_cast<BYTE>(m_nOutputFunc)};
    if (Sender().SendFrame(CInitSender::kInitData, data)) ShowDone();
}
