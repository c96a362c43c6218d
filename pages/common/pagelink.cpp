#include "pages/common/pagelink.h"

#include <algorithm>

#include "core/maindlg.h"

namespace {
void PutRegNumber(BYTE* out, int value) {
    out[0] = static_cast<BYTE>((value >> 8) & 0xFF);
    out[1] = static_cast<BYTE>(value & 0xFF);
}
}  // namespace

bool CPageLink::Transact(std::vector<BYTE>& buf, int replyLen, int reqLen) {
    const size_t need = static_cast<size_t>(std::max(replyLen, reqLen) + 2);
    if (buf.size() < need) buf.resize(need, 0);
    return m_pMainDlg && m_pMainDlg->Transact(buf.data(), replyLen, reqLen, m_nPort);
}

bool CPageLink::Transact(const CRegBlock& block, std::vector<BYTE>& buf, int replyLen, int reqLen) {
    if (!block.RefusalAnswer()) return Transact(buf, replyLen, reqLen);
    const size_t need = static_cast<size_t>(std::max(replyLen, reqLen) + 2);
    if (buf.size() < need) buf.resize(need, 0);
    if (!m_pMainDlg) return false;
    CString strError;
    int nException = 0;
    if (m_pMainDlg->TransactSilently(buf.data(), replyLen, reqLen, m_nPort, &strError, &nException)) return true;
    if (nException != 0 && nException == block.RefusalCode()) block.RefusalAnswer()();
    else m_pMainDlg->ShowLinkError(strError);
    return false;
}

bool CPageLink::Read(const CRegBlock& block) {
    const int n = block.Count();
    std::vector<BYTE> buf(static_cast<size_t>(3 + 2 * n + 2), 0);
    buf[1] = 0x03;
    PutRegNumber(&buf[2], block.Start());
    PutRegNumber(&buf[4], n);
    if (!Transact(buf, 3 + 2 * n, 6)) {
        if (block.FailureHook()) block.FailureHook()(buf.data());
        return false;
    }
    block.Decode(&buf[3]);
    return true;
}

bool CPageLink::Write(const CRegBlock& block) {
    const int n = block.Count();
    std::vector<BYTE> buf(static_cast<size_t>(7 + 2 * n + 2), 0);
    buf[1] = 0x10;
    PutRegNumber(&buf[2], block.Start());
    PutRegNumber(&buf[4], n);
    buf[6] = static_cast<BYTE>(2 * n);
    block.Encode(&buf[7]);
    if (Transact(block, buf, 6, 7 + 2 * n)) return true;
    if (block.FailureHook()) block.FailureHook()(buf.data());
    return false;
}

bool CPageLink::WriteRegister(int reg, int value) {
    std::vector<BYTE> buf(11, 0);
    buf[1] = 0x10;
    PutRegNumber(&buf[2], reg);
    PutRegNumber(&buf[4], 1);
    buf[6] = 2;
    PutRegNumber(&buf[7], value);
    return Transact(buf, 6, 9);
}

bool CPageLink::Run(const CPagePlan& plan) { return RunSteps(plan) == kOk; }

CPageLink::Outcome CPageLink::RunSteps(const CPagePlan& plan) {
    Outcome result = kOk;
    for (const auto& step : plan.Steps()) {
        Outcome r = RunStep(plan, *step);
        if (r == kFailedStop) return kFailedStop;
        if (r == kFailedGoOn) result = kFailedGoOn;
    }
    return result;
}

CPageLink::Outcome CPageLink::RunStep(const CPagePlan& plan, const CPagePlan::Step& step) {
    switch (step.kind) {
    case CPagePlan::Step::kBlock:
        return (plan.IsRead() ? Read(*step.block) : Write(*step.block)) ? kOk : kFailedStop;
    case CPagePlan::Step::kSelect: return WriteRegister(step.reg, step.value) ? kOk : kFailedStop;
    case CPagePlan::Step::kCall: return step.call && step.call(*this) ? kOk : kFailedStop;
    case CPagePlan::Step::kUnsent: return kOk;
    case CPagePlan::Step::kLoop: {
        Outcome result = kOk;
        for (const CPagePlan& item : step.items) {
            Outcome r = RunSteps(item);
            if (r == kOk) continue;
            result = kFailedGoOn;
            if (r == kFailedStop) {
                if (step.rule == CPagePlan::kStopAll) return kFailedStop;
                if (step.rule == CPagePlan::kEndLoop) break;
            }
        }
        return result;
    }
    }
    return kFailedStop;
}
