/*
 * Carries out a page's plan against the instrument: Run walks the steps, and block and register
 * steps become Modbus requests that Transact passes to the main dialog. One buffer holds the
 * request and then its reply, so it must fit the longer of the two. A step's outcome tells whether
 * the steps after it may still run, and Run succeeds only when nothing failed.
 */
#include "pages/common/pagelink.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/maindlg.h"
#include "core/numcodec.h"

namespace {

// A zeroed request buffer of n bytes: on the stack for any frame Modbus allows.
class RequestBuffer {
public:
    explicit RequestBuffer(size_t n) {
        if (n > sizeof(m_local)) {
            m_heap.assign(n, 0);
            m_p = m_heap.data();
        } else {
            std::memset(m_local, 0, n);
        }
    }
    BYTE* data() { return m_p; }
    BYTE& operator[](size_t i) { return m_p[i]; }

private:
    BYTE m_local[300];
    std::vector<BYTE> m_heap;
    // Points into the object itself for short requests, so a copied RequestBuffer would still
    // refer to the original's bytes.
    BYTE* m_p = m_local;
};
}  // namespace

bool CPageLink::Transact(const CRegBlock* block, BYTE* buf, int replyLen, int reqLen) {
    if (!m_pMainDlg) return false;
    if (!block || !block->RefusalAnswer()) return m_pMainDlg->Transact(buf, replyLen, reqLen, m_nPort);
    CString strError;
    int nException = 0;
    if (m_pMainDlg->TransactSilently(buf, replyLen, reqLen, m_nPort, &strError, &nException)) return true;
    // The test against 0 keeps a failure without a Modbus exception from matching a block whose
    // RefusalCode is 0.
    if (nException != 0 && nException == block->RefusalCode()) block->RefusalAnswer()();
    else m_pMainDlg->ShowLinkError(strError);
    return false;
}

bool CPageLink::Read(const CRegBlock& block) {
    const int n = block.Count();
    // For one register the request is the longer, 6 bytes against 5; from two on it is the reply,
    // 23 bytes for 10 registers. Two more bytes follow either.
    RequestBuffer buf(static_cast<size_t>(std::max(3 + 2 * n, 6) + 2));
    buf[1] = 0x03;
    numcodec::PutBE16(&buf[2], block.Start());
    numcodec::PutBE16(&buf[4], n);
    if (!Transact(nullptr, buf.data(), 3 + 2 * n, 6)) {
        if (block.FailureHook()) block.FailureHook()(buf.data());
        return false;
    }
    block.Decode(&buf[3], m_pSnapshot);
    return true;
}

bool CPageLink::Write(const CRegBlock& block) {
    const int n = block.Count();
    RequestBuffer buf(static_cast<size_t>(7 + 2 * n + 2));
    buf[1] = 0x10;
    numcodec::PutBE16(&buf[2], block.Start());
    numcodec::PutBE16(&buf[4], n);
    // The byte count is a single byte, so n may be at most 127.
    buf[6] = static_cast<BYTE>(2 * n);
    block.Encode(&buf[7], m_pSnapshot);
    if (Transact(&block, buf.data(), 6, 7 + 2 * n)) return true;
    // Runs even when Transact has already given the block's refusal answer.
    if (block.FailureHook()) block.FailureHook()(buf.data());
    return false;
}

bool CPageLink::WriteRegister(int reg, int value) {
    BYTE buf[11] = {};
    buf[1] = 0x10;
    numcodec::PutBE16(&buf[2], reg);
    numcodec::PutBE16(&buf[4], 1);
    buf[6] = 2;
    numcodec::PutBE16(&buf[7], value);
    return Transact(nullptr, buf, 6, 9);
}

bool CPageLink::Run(const CPagePlan& plan) { return RunSteps(plan) == kOk; }

CPageLink::Outcome CPageLink::RunSteps(const CPagePlan& plan) {
    Outcome result = kOk;
    for (const auto& step : plan.Steps()) {
        Outcome r = RunStep(plan, *step);
        if (r == kFailedStop) return kFailedStop;
        // Remembered while the remaining steps run, so that Run still reports the failure.
        if (r == kFailedGoOn) result = kFailedGoOn;
    }
    return result;
}

CPageLink::Outcome CPageLink::RunStep(const CPagePlan& plan, const CPagePlan::Step& step) {
    switch (step.kind) {
    case CPagePlan::Step::kBlock:
        return (plan.IsRead() ? Read(*step.block) : Write(*step.block)) ? kOk : kFailedStop;
    case CPagePlan::Step::kSelect: return WriteRegister(step.reg, step.value) ? kOk : kFailedStop;
    // A step with no callable counts as failed and stops the plan.
    case CPagePlan::Step::kCall: return step.call && step.call(*this) ? kOk : kFailedStop;
    case CPagePlan::Step::kUnsent: return kOk;
    case CPagePlan::Step::kLoop: {
        Outcome result = kOk;
        // Take three items of which the second ends in kFailedStop: kStopAll gives up the
        // surrounding plan, kEndLoop skips the third but lets the steps after the loop run, and
        // any other rule goes on to the third. An item ending in kFailedGoOn doesn't end the loop
        // under any rule.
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
