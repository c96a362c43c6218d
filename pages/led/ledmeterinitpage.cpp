/*
 * Sends the settings of a meter page whose channels and image come from the derived class. Both
 * send paths pass communication, compensation and printing in that order and stop if the values
 * are rejected.
 */
#include "pages/led/ledmeterinitpage.h"

void CLedMeterInitPage::DescribeValues(CInitValues& v) {
    DescribeCommList(v);
    v.FunctionList(m_nCompensation, m_cbCompensation, "补偿功能", kCompensationList).Entries({"禁止", "开放"});
    DescribePrintList(v);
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
    // The longer time-out travels in the options passed with this frame.
    opt.raisedTimeoutMs = kFrameTimeoutMs;
    if (Sender().SendFrame(opt, CInitSender::kInitData, LedMeterFrame({m_nComm, m_nCompensation, m_nPrint}, Channels())))
        ShowDone();
}
