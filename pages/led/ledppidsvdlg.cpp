#include "pages/led/ledppidsvdlg.h"

#include <array>
#include <vector>

#include "pages/common/itemlabel.h"
#include "resources/pagetemplates.h"

namespace {

const std::array<int CLedPPidSvDlg::*, CLedPPidSvDlg::kSegments> kTimes = {
    &CLedPPidSvDlg::m_t1, &CLedPPidSvDlg::m_t2, &CLedPPidSvDlg::m_t3, &CLedPPidSvDlg::m_t4, &CLedPPidSvDlg::m_t5,
    &CLedPPidSvDlg::m_t6, &CLedPPidSvDlg::m_t7, &CLedPPidSvDlg::m_t8, &CLedPPidSvDlg::m_t9, &CLedPPidSvDlg::m_t10,
    &CLedPPidSvDlg::m_t11, &CLedPPidSvDlg::m_t12, &CLedPPidSvDlg::m_t13, &CLedPPidSvDlg::m_t14, &CLedPPidSvDlg::m_t15,
    &CLedPPidSvDlg::m_t16, &CLedPPidSvDlg::m_t17, &CLedPPidSvDlg::m_t18, &CLedPPidSvDlg::m_t19, &CLedPPidSvDlg::m_t20,
    &CLedPPidSvDlg::m_t21, &CLedPPidSvDlg::m_t22, &CLedPPidSvDlg::m_t23, &CLedPPidSvDlg::m_t24, &CLedPPidSvDlg::m_t25,
    &CLedPPidSvDlg::m_t26, &CLedPPidSvDlg::m_t27, &CLedPPidSvDlg::m_t28, &CLedPPidSvDlg::m_t29, &CLedPPidSvDlg::m_t30,
    &CLedPPidSvDlg::m_t31, &CLedPPidSvDlg::m_t32, &CLedPPidSvDlg::m_t33, &CLedPPidSvDlg::m_t34, &CLedPPidSvDlg::m_t35,
    &CLedPPidSvDlg::m_t36, &CLedPPidSvDlg::m_t37, &CLedPPidSvDlg::m_t38, &CLedPPidSvDlg::m_t39, &CLedPPidSvDlg::m_t40,
    &CLedPPidSvDlg::m_t41, &CLedPPidSvDlg::m_t42, &CLedPPidSvDlg::m_t43, &CLedPPidSvDlg::m_t44, &CLedPPidSvDlg::m_t45,
    &CLedPPidSvDlg::m_t46, &CLedPPidSvDlg::m_t47, &CLedPPidSvDlg::m_t48, &CLedPPidSvDlg::m_t49, &CLedPPidSvDlg::m_t50,
    &CLedPPidSvDlg::m_t51, &CLedPPidSvDlg::m_t52, &CLedPPidSvDlg::m_t53, &CLedPPidSvDlg::m_t54, &CLedPPidSvDlg::m_t55,
    &CLedPPidSvDlg::m_t56, &CLedPPidSvDlg::m_t57, &CLedPPidSvDlg::m_t58, &CLedPPidSvDlg::m_t59, &CLedPPidSvDlg::m_t60};

const std::array<float CLedPPidSvDlg::*, CLedPPidSvDlg::kSegments> kSetValues = {
    &CLedPPidSvDlg::m_sv1, &CLedPPidSvDlg::m_sv2, &CLedPPidSvDlg::m_sv3, &CLedPPidSvDlg::m_sv4, &CLedPPidSvDlg::m_sv5,
    &CLedPPidSvDlg::m_sv6, &CLedPPidSvDlg::m_sv7, &CLedPPidSvDlg::m_sv8, &CLedPPidSvDlg::m_sv9, &CLedPPidSvDlg::m_sv10,
    &CLedPPidSvDlg::m_sv11, &CLedPPidSvDlg::m_sv12, &CLedPPidSvDlg::m_sv13, &CLedPPidSvDlg::m_sv14, &CLedPPidSvDlg::m_sv15,
    &CLedPPidSvDlg::m_sv16, &CLedPPidSvDlg::m_sv17, &CLedPPidSvDlg::m_sv18, &CLedPPidSvDlg::m_sv19, &CLedPPidSvDlg::m_sv20,
    &CLedPPidSvDlg::m_sv21, &CLedPPidSvDlg::m_sv22, &CLedPPidSvDlg::m_sv23, &CLedPPidSvDlg::m_sv24, &CLedPPidSvDlg::m_sv25,
    &CLedPPidSvDlg::m_sv26, &CLedPPidSvDlg::m_sv27, &CLedPPidSvDlg::m_sv28, &CLedPPidSvDlg::m_sv29, &CLedPPidSvDlg::m_sv30,
    &CLedPPidSvDlg::m_sv31, &CLedPPidSvDlg::m_sv32, &CLedPPidSvDlg::m_sv33, &CLedPPidSvDlg::m_sv34, &CLedPPidSvDlg::m_sv35,
    &CLedPPidSvDlg::m_sv36, &CLedPPidSvDlg::m_sv37, &CLedPPidSvDlg::m_sv38, &CLedPPidSvDlg::m_sv39, &CLedPPidSvDlg::m_sv40,
    &CLedPPidSvDlg::m_sv41, &CLedPPidSvDlg::m_sv42, &CLedPPidSvDlg::m_sv43, &CLedPPidSvDlg::m_sv44, &CLedPPidSvDlg::m_sv45,
    &CLedPPidSvDlg::m_sv46, &CLedPPidSvDlg::m_sv47, &CLedPPidSvDlg::m_sv48, &CLedPPidSvDlg::m_sv49, &CLedPPidSvDlg::m_sv50,
    &CLedPPidSvDlg::m_sv51, &CLedPPidSvDlg::m_sv52, &CLedPPidSvDlg::m_sv53, &CLedPPidSvDlg::m_sv54, &CLedPPidSvDlg::m_sv55,
    &CLedPPidSvDlg::m_sv56, &CLedPPidSvDlg::m_sv57, &CLedPPidSvDlg::m_sv58, &CLedPPidSvDlg::m_sv59, &CLedPPidSvDlg::m_sv60};

}  // namespace

CLedPPidSvDlg::CLedPPidSvDlg() : CRegPage(IDD) { EnsurePageTemplate(IDD, &LedPPidSvDlgTemplate); }

CLedPPidSvDlg::~CLedPPidSvDlg() = default;

int& CLedPPidSvDlg::Time(int n) { return this->*kTimes.at(static_cast<size_t>(n - 1)); }

float& CLedPPidSvDlg::SetValue(int n) { return this->*kSetValues.at(static_cast<size_t>(n - 1)); }

int CLedPPidSvDlg::TimeControl(int n) {
    if (n == 1) return 1097;
    if (n <= 9) return 1161 + 2 * (n - 2);
    if (n <= 32) return 1177 + 2 * (n - 10);
    if (n == 33) return 1099;
    return 1223 + 2 * (n - 34);
}

void CLedPPidSvDlg::DescribeProgram(CPagePlan& plan, const Program& p) {
    const int first = p.header + 3;
    std::vector<CRegBlock*> blocks;
    for (int k = 0; k < p.segments / 10; ++k) blocks.push_back(&plan.Block(p.header + 30 * k, 30));
    CRegBlock& last = plan.Block(first + 3 * (p.segments - 1), 3);
    CRegBlock& tail = plan.Block(kHysteresisReg, 2);

    CRegBlock& head = *blocks.front();
    head.List(p.header, p.unit, "segunit", "时间单位", 1080);
    head.Byte(p.header + 1, p.start, "segstart", "起始段号", 1102).Offset(1);
    head.Byte(p.header + 2, p.loop, "segloop", "循环段号", 1101);
    for (int n = 1; n <= p.segments; ++n) {
        CRegBlock& b = n == p.segments ? last : *blocks[static_cast<size_t>(n / 10)];
        const int reg = first + 3 * (n - 1);
        b.Word(reg, p.time(n), ItemLabel("t%d", n, ""), ItemLabel("第%d段", n, "时间"), TimeControl(n));
        b.Float(reg + 1, p.setValue(n), ItemLabel("sv%d", n, ""), ItemLabel("第%d段", n, "设定值"),
                TimeControl(n) + 1);
    }
    tail.Float(kHysteresisReg, p.hysteresis, p.hysteresisKey, "段回差", 1103);
}

void CLedPPidSvDlg::DescribeExchange(CPagePlan& plan) {
    DescribeProgram(plan, {115, kSegments, m_segunit, m_segstart, m_segloop, m_svdv, nullptr,
                           [this](int n) -> int& { return Time(n); },
                           [this](int n) -> float& { return SetValue(n); }});
}
