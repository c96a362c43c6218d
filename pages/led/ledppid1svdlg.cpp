#include "pages/led/ledppid1svdlg.h"

#include <array>

#include "pages/led/ledppidsvdlg.h"
#include "resources/pagetemplates.h"

namespace {

const std::array<int CLedPPid1SvDlg::*, CLedPPid1SvDlg::kSegments> kTimes = {
    &CLedPPid1SvDlg::m_t1, &CLedPPid1SvDlg::m_t2, &CLedPPid1SvDlg::m_t3, &CLedPPid1SvDlg::m_t4, &CLedPPid1SvDlg::m_t5,
    &CLedPPid1SvDlg::m_t6, &CLedPPid1SvDlg::m_t7, &CLedPPid1SvDlg::m_t8, &CLedPPid1SvDlg::m_t9, &CLedPPid1SvDlg::m_t10,
    &CLedPPid1SvDlg::m_t11, &CLedPPid1SvDlg::m_t12, &CLedPPid1SvDlg::m_t13, &CLedPPid1SvDlg::m_t14, &CLedPPid1SvDlg::m_t15,
    &CLedPPid1SvDlg::m_t16, &CLedPPid1SvDlg::m_t17, &CLedPPid1SvDlg::m_t18, &CLedPPid1SvDlg::m_t19, &CLedPPid1SvDlg::m_t20,
    &CLedPPid1SvDlg::m_t21, &CLedPPid1SvDlg::m_t22, &CLedPPid1SvDlg::m_t23, &CLedPPid1SvDlg::m_t24, &CLedPPid1SvDlg::m_t25,
    &CLedPPid1SvDlg::m_t26, &CLedPPid1SvDlg::m_t27, &CLedPPid1SvDlg::m_t28, &CLedPPid1SvDlg::m_t29, &CLedPPid1SvDlg::m_t30,
    &CLedPPid1SvDlg::m_t31, &CLedPPid1SvDlg::m_t32, &CLedPPid1SvDlg::m_t33, &CLedPPid1SvDlg::m_t34, &CLedPPid1SvDlg::m_t35,
    &CLedPPid1SvDlg::m_t36, &CLedPPid1SvDlg::m_t37, &CLedPPid1SvDlg::m_t38, &CLedPPid1SvDlg::m_t39, &CLedPPid1SvDlg::m_t40,
    &CLedPPid1SvDlg::m_t41, &CLedPPid1SvDlg::m_t42, &CLedPPid1SvDlg::m_t43, &CLedPPid1SvDlg::m_t44, &CLedPPid1SvDlg::m_t45,
    &CLedPPid1SvDlg::m_t46, &CLedPPid1SvDlg::m_t47, &CLedPPid1SvDlg::m_t48, &CLedPPid1SvDlg::m_t49, &CLedPPid1SvDlg::m_t50};

const std::array<float CLedPPid1SvDlg::*, CLedPPid1SvDlg::kSegments> kSetValues = {
    &CLedPPid1SvDlg::m_sv1, &CLedPPid1SvDlg::m_sv2, &CLedPPid1SvDlg::m_sv3, &CLedPPid1SvDlg::m_sv4, &CLedPPid1SvDlg::m_sv5,
    &CLedPPid1SvDlg::m_sv6, &CLedPPid1SvDlg::m_sv7, &CLedPPid1SvDlg::m_sv8, &CLedPPid1SvDlg::m_sv9, &CLedPPid1SvDlg::m_sv10,
    &CLedPPid1SvDlg::m_sv11, &CLedPPid1SvDlg::m_sv12, &CLedPPid1SvDlg::m_sv13, &CLedPPid1SvDlg::m_sv14, &CLedPPid1SvDlg::m_sv15,
    &CLedPPid1SvDlg::m_sv16, &CLedPPid1SvDlg::m_sv17, &CLedPPid1SvDlg::m_sv18, &CLedPPid1SvDlg::m_sv19, &CLedPPid1SvDlg::m_sv20,
    &CLedPPid1SvDlg::m_sv21, &CLedPPid1SvDlg::m_sv22, &CLedPPid1SvDlg::m_sv23, &CLedPPid1SvDlg::m_sv24, &CLedPPid1SvDlg::m_sv25,
    &CLedPPid1SvDlg::m_sv26, &CLedPPid1SvDlg::m_sv27, &CLedPPid1SvDlg::m_sv28, &CLedPPid1SvDlg::m_sv29, &CLedPPid1SvDlg::m_sv30,
    &CLedPPid1SvDlg::m_sv31, &CLedPPid1SvDlg::m_sv32, &CLedPPid1SvDlg::m_sv33, &CLedPPid1SvDlg::m_sv34, &CLedPPid1SvDlg::m_sv35,
    &CLedPPid1SvDlg::m_sv36, &CLedPPid1SvDlg::m_sv37, &CLedPPid1SvDlg::m_sv38, &CLedPPid1SvDlg::m_sv39, &CLedPPid1SvDlg::m_sv40,
    &CLedPPid1SvDlg::m_sv41, &CLedPPid1SvDlg::m_sv42, &CLedPPid1SvDlg::m_sv43, &CLedPPid1SvDlg::m_sv44, &CLedPPid1SvDlg::m_sv45,
    &CLedPPid1SvDlg::m_sv46, &CLedPPid1SvDlg::m_sv47, &CLedPPid1SvDlg::m_sv48, &CLedPPid1SvDlg::m_sv49, &CLedPPid1SvDlg::m_sv50};

}  // namespace

CLedPPid1SvDlg::CLedPPid1SvDlg() : CRegPage(IDD) { EnsurePageTemplate(IDD, &LedPPid1SvDlgTemplate); }

CLedPPid1SvDlg::~CLedPPid1SvDlg() = default;

int& CLedPPid1SvDlg::Time(int n) { return this->*kTimes.at(static_cast<size_t>(n - 1)); }

float& CLedPPid1SvDlg::SetValue(int n) { return this->*kSetValues.at(static_cast<size_t>(n - 1)); }

void CLedPPid1SvDlg::DescribeExchange(CPagePlan& plan) {
    CLedPPidSvDlg::DescribeProgram(plan, {130, kSegments, m_segunit, m_segstart, m_segloop, m_svdv, "svdv",
                                           [this](int n) -> int& { return Time(n); },
                                           [this](int n) -> float& { return SetValue(n); }});
}
