/*
 * Describes a setpoint program of three header registers followed by three registers per segment,
 * a time and a set value. DescribeExchange opens the blocks first, then walks the segments and
 * gets each one's members through Time and SetValue, which a page with more segments overrides.
 * The start register, segment count and hysteresis key come from the constructor.
 */
#include "pages/led/ledprogrampage.h"

#include <array>
#include <vector>

#include "pages/common/itemlabel.h"
#include "pages/common/segmentctrls.h"

namespace {

// Entry n-1 points to the time of segment n, which lets a loop reach members that are not in an
// array. A swapped entry would tie a segment's register to another segment's time.
const std::array<int CLedProgramPage::*, CLedProgramPage::kBaseSegments> kTimes = {
    &CLedProgramPage::m_t1, &CLedProgramPage::m_t2, &CLedProgramPage::m_t3, &CLedProgramPage::m_t4,
    &CLedProgramPage::m_t5, &CLedProgramPage::m_t6, &CLedProgramPage::m_t7, &CLedProgramPage::m_t8,
    &CLedProgramPage::m_t9, &CLedProgramPage::m_t10, &CLedProgramPage::m_t11, &CLedProgramPage::m_t12,
    &CLedProgramPage::m_t13, &CLedProgramPage::m_t14, &CLedProgramPage::m_t15, &CLedProgramPage::m_t16,
    &CLedProgramPage::m_t17, &CLedProgramPage::m_t18, &CLedProgramPage::m_t19, &CLedProgramPage::m_t20,
    &CLedProgramPage::m_t21, &CLedProgramPage::m_t22, &CLedProgramPage::m_t23, &CLedProgramPage::m_t24,
    &CLedProgramPage::m_t25, &CLedProgramPage::m_t26, &CLedProgramPage::m_t27, &CLedProgramPage::m_t28,
    &CLedProgramPage::m_t29, &CLedProgramPage::m_t30, &CLedProgramPage::m_t31, &CLedProgramPage::m_t32,
    &CLedProgramPage::m_t33, &CLedProgramPage::m_t34, &CLedProgramPage::m_t35, &CLedProgramPage::m_t36,
    &CLedProgramPage::m_t37, &CLedProgramPage::m_t38, &CLedProgramPage::m_t39, &CLedProgramPage::m_t40,
    &CLedProgramPage::m_t41, &CLedProgramPage::m_t42, &CLedProgramPage::m_t43, &CLedProgramPage::m_t44,
    &CLedProgramPage::m_t45, &CLedProgramPage::m_t46, &CLedProgramPage::m_t47, &CLedProgramPage::m_t48,
    &CLedProgramPage::m_t49, &CLedProgramPage::m_t50};

const std::array<float CLedProgramPage::*, CLedProgramPage::kBaseSegments> kSetValues = {
    &CLedProgramPage::m_sv1, &CLedProgramPage::m_sv2, &CLedProgramPage::m_sv3, &CLedProgramPage::m_sv4,
    &CLedProgramPage::m_sv5, &CLedProgramPage::m_sv6, &CLedProgramPage::m_sv7, &CLedProgramPage::m_sv8,
    &CLedProgramPage::m_sv9, &CLedProgramPage::m_sv10, &CLedProgramPage::m_sv11, &CLedProgramPage::m_sv12,
    &CLedProgramPage::m_sv13, &CLedProgramPage::m_sv14, &CLedProgramPage::m_sv15, &CLedProgramPage::m_sv16,
    &CLedProgramPage::m_sv17, &CLedProgramPage::m_sv18, &CLedProgramPage::m_sv19, &CLedProgramPage::m_sv20,
    &CLedProgramPage::m_sv21, &CLedProgramPage::m_sv22, &CLedProgramPage::m_sv23, &CLedProgramPage::m_sv24,
    &CLedProgramPage::m_sv25, &CLedProgramPage::m_sv26, &CLedProgramPage::m_sv27, &CLedProgramPage::m_sv28,
    &CLedProgramPage::m_sv29, &CLedProgramPage::m_sv30, &CLedProgramPage::m_sv31, &CLedProgramPage::m_sv32,
    &CLedProgramPage::m_sv33, &CLedProgramPage::m_sv34, &CLedProgramPage::m_sv35, &CLedProgramPage::m_sv36,
    &CLedProgramPage::m_sv37, &CLedProgramPage::m_sv38, &CLedProgramPage::m_sv39, &CLedProgramPage::m_sv40,
    &CLedProgramPage::m_sv41, &CLedProgramPage::m_sv42, &CLedProgramPage::m_sv43, &CLedProgramPage::m_sv44,
    &CLedProgramPage::m_sv45, &CLedProgramPage::m_sv46, &CLedProgramPage::m_sv47, &CLedProgramPage::m_sv48,
    &CLedProgramPage::m_sv49, &CLedProgramPage::m_sv50};

}  // namespace

CLedProgramPage::CLedProgramPage(UINT idTemplate, int segments, int header, const char* hysteresisKey)
    : CRegPage(idTemplate), m_segments(segments), m_header(header), m_hysteresisKey(hysteresisKey) {}

CLedProgramPage::~CLedProgramPage() = default;

// Segments count from 1. For 0 the index wraps to a huge number, so at() throws instead of reading
// outside the table.
int& CLedProgramPage::Time(int n) { return this->*kTimes.at(static_cast<size_t>(n - 1)); }

float& CLedProgramPage::SetValue(int n) { return this->*kSetValues.at(static_cast<size_t>(n - 1)); }

// SegmentTimeCtrl counts from 0, the segments here from 1.
int CLedProgramPage::TimeControl(int n) { return SegmentTimeCtrl(n - 1); }

void CLedProgramPage::DescribeExchange(CPagePlan& plan) {
    // The three header registers are the time unit, start segment and loop segment.
    const int first = m_header + 3;
    std::vector<CRegBlock*> blocks;
    // The segment count must be a multiple of ten and at least ten, or the block index used below
    // would run past the list. The pointers are kept while more blocks are opened, so the plan
    // must not move its blocks.
    for (int k = 0; k < m_segments / 10; ++k) blocks.push_back(&plan.Block(m_header + 30 * k, 30));
    // The header pushes the last segment past the full blocks. With header 130 and fifty segments,
    // the five blocks cover 130 to 279 and this one 280 to 282.
    CRegBlock& last = plan.Block(first + 3 * (m_segments - 1), 3);
    CRegBlock& tail = plan.Block(kHysteresisReg, 2);

    CRegBlock& head = *blocks.front();
    head.List(m_header, m_segunit, "segunit", "时间单位", 1080).Entries({"秒", "分"});
    head.Byte(m_header + 1, m_segstart, "segstart", "起始段号", 1102).Offset(1);  // shown from 1
    head.Byte(m_header + 2, m_segloop, "segloop", "循环段号", 1101);
    for (int n = 1; n <= m_segments; ++n) {
        // The header is as long as one segment, so the first block holds segments 1 to 9 and later
        // ones ten each. With header 130, segment 9 ends at 159 and segment 10 starts block 1 at
        // 160.
        CRegBlock& b = n == m_segments ? last : *blocks[static_cast<size_t>(n / 10)];
        const int reg = first + 3 * (n - 1);
        b.Word(reg, Time(n), ItemLabel("t%d", n, ""), ItemLabel("第%d段", n, "时间"), TimeControl(n));
        // The set value's control id is the one after the time's.
        b.Float(reg + 1, SetValue(n), ItemLabel("sv%d", n, ""), ItemLabel("第%d段", n, "设定值"), TimeControl(n) + 1);
    }
    // The key is null on the sixty-segment page, yet the field is still described and keeps its
    // register.
    tail.Float(kHysteresisReg, m_svdv, m_hysteresisKey, "段回差", 1103);
}
