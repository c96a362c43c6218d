#include "pages/led/ledmeterinitpage.h"

#include "pages/common/listtable.h"

void CLedMeterInitPage::DescribeValues(CInitValues& v) {
    v.FunctionList(m_nComm, m_cbComm, "通讯功能", 1098).Entries(kYesNoList);
    v.FunctionList(m_nCompensation, m_cbCompensation, "补偿功能", 1094).Entries({"禁止", "开放"});
    v.FunctionList(m_nPrint, m_cbPrint, "打印功能", 1102).Entries(kYesNoList);
    LedMeterValues(v, Channels());
}

void CLedMeterInitPage::SendInitV4() {
    if (!CheckValues()) return;
    std::vector<BYTE> image = Image();
    PutLedMeterImage(image, {m_nComm, m_nCompensation, m_nPrint}, Channels());
    SendImageAndReport(image, kImageStart);
}

void CLedMeterInitPage::SendInitV5() {
    if (!TakeValues()) return;
    CInitSender::Options opt;
    opt.raisedTimeoutMs = kFrameTimeoutMs;
    if (Sender().SendFrame(opt, CInitSender::kInitData, LedMeterFrame({m_nComm, m_nCompensation, m_nPrint}, Channels())))
        ShowDone();
}
