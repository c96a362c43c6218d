/*
 * Extends the shared program page from fifty to sixty segments. The base page describes the
 * registers and asks for each segment's fields through Time and SetValue; the overrides here
 * answer for 51 to 60 and pass lower numbers on.
 */
#include "pages/led/ledppidsvdlg.h"

#include <array>

namespace {

constexpr int kExtra = CLedPPidSvDlg::kSegments - CLedProgramPage::kBaseSegments;

// Adding segments needs new entries here and in kSetValues: entries left out would be null member
// pointers, which at() does not catch.
const std::array<int CLedPPidSvDlg::*, kExtra> kTimes = {
    &CLedPPidSvDlg::m_t51, &CLedPPidSvDlg::m_t52, &CLedPPidSvDlg::m_t53, &CLedPPidSvDlg::m_t54, &CLedPPidSvDlg::m_t55,
    &CLedPPidSvDlg::m_t56, &CLedPPidSvDlg::m_t57, &CLedPPidSvDlg::m_t58, &CLedPPidSvDlg::m_t59, &CLedPPidSvDlg::m_t60};

const std::array<float CLedPPidSvDlg::*, kExtra> kSetValues = {
    &CLedPPidSvDlg::m_sv51, &CLedPPidSvDlg::m_sv52, &CLedPPidSvDlg::m_sv53, &CLedPPidSvDlg::m_sv54,
    &CLedPPidSvDlg::m_sv55, &CLedPPidSvDlg::m_sv56, &CLedPPidSvDlg::m_sv57, &CLedPPidSvDlg::m_sv58,
    &CLedPPidSvDlg::m_sv59, &CLedPPidSvDlg::m_sv60};

}  // namespace

CLedPPidSvDlg::CLedPPidSvDlg() : CLedProgramPage(IDD, kSegments, 115, nullptr) {
    UseTemplate(&Template);
}

CLedPPidSvDlg::~CLedPPidSvDlg() = default;

int& CLedPPidSvDlg::Time(int n) {
    if (n <= kBaseSegments) return CLedProgramPage::Time(n);
    // Segment 51 gives index 0 and segment 60 index 9; at() throws for 61.
    return this->*kTimes.at(static_cast<size_t>(n - kBaseSegments - 1));
}

float& CLedPPidSvDlg::SetValue(int n) {
    if (n <= kBaseSegments) return CLedProgramPage::SetValue(n);
    return this->*kSetValues.at(static_cast<size_t>(n - kBaseSegments - 1));
}
