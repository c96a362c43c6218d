// The setpoint program "曲线设定" of the LED program regulators: time unit,
// start and loop segment, segments of a time and a set value, and the
// segment hysteresis. The fifty segments every such regulator holds live
// here; the sixty-segment page adds its last ten.
#pragma once

#include "pages/common/regpage.h"

class CLedProgramPage : public CRegPage {
public:
    enum { kTimeUnitId = 1080, kStartSegmentId = 1102, kLoopSegmentId = 1101, kHysteresisId = 1103 };
    static constexpr int kBaseSegments = 50;
    static constexpr int kHysteresisReg = 298;  // the same on every program page

    CLedProgramPage(UINT idTemplate, int segments, int header, const char* hysteresisKey);
    ~CLedProgramPage() override;

    void DescribeExchange(CPagePlan& plan) override;

    // Segment n (1 to the page's segment count): m_t<n> and m_sv<n>.
    virtual int& Time(int n);
    virtual float& SetValue(int n);

    // Edit of segment n's time on every program dialog; the set value's edit is the next id.
    static int TimeControl(int n);

    int m_segunit = -1;
    int m_segstart = 0;
    int m_segloop = 0;
    int m_t1 = 0, m_t2 = 0, m_t3 = 0, m_t4 = 0, m_t5 = 0, m_t6 = 0, m_t7 = 0, m_t8 = 0, m_t9 = 0, m_t10 = 0;
    int m_t11 = 0, m_t12 = 0, m_t13 = 0, m_t14 = 0, m_t15 = 0, m_t16 = 0, m_t17 = 0, m_t18 = 0, m_t19 = 0, m_t20 = 0;
    int m_t21 = 0, m_t22 = 0, m_t23 = 0, m_t24 = 0, m_t25 = 0, m_t26 = 0, m_t27 = 0, m_t28 = 0, m_t29 = 0, m_t30 = 0;
    int m_t31 = 0, m_t32 = 0, m_t33 = 0, m_t34 = 0, m_t35 = 0, m_t36 = 0, m_t37 = 0, m_t38 = 0, m_t39 = 0, m_t40 = 0;
    int m_t41 = 0, m_t42 = 0, m_t43 = 0, m_t44 = 0, m_t45 = 0, m_t46 = 0, m_t47 = 0, m_t48 = 0, m_t49 = 0, m_t50 = 0;
    float m_sv1 = 0.0f, m_sv2 = 0.0f, m_sv3 = 0.0f, m_sv4 = 0.0f, m_sv5 = 0.0f, m_sv6 = 0.0f, m_sv7 = 0.0f, m_sv8 = 0.0f, m_sv9 = 0.0f, m_sv10 = 0.0f;
    float m_sv11 = 0.0f, m_sv12 = 0.0f, m_sv13 = 0.0f, m_sv14 = 0.0f, m_sv15 = 0.0f, m_sv16 = 0.0f, m_sv17 = 0.0f, m_sv18 = 0.0f, m_sv19 = 0.0f, m_sv20 = 0.0f;
    float m_sv21 = 0.0f, m_sv22 = 0.0f, m_sv23 = 0.0f, m_sv24 = 0.0f, m_sv25 = 0.0f, m_sv26 = 0.0f, m_sv27 = 0.0f, m_sv28 = 0.0f, m_sv29 = 0.0f, m_sv30 = 0.0f;
    float m_sv31 = 0.0f, m_sv32 = 0.0f, m_sv33 = 0.0f, m_sv34 = 0.0f, m_sv35 = 0.0f, m_sv36 = 0.0f, m_sv37 = 0.0f, m_sv38 = 0.0f, m_sv39 = 0.0f, m_sv40 = 0.0f;
    float m_sv41 = 0.0f, m_sv42 = 0.0f, m_sv43 = 0.0f, m_sv44 = 0.0f, m_sv45 = 0.0f, m_sv46 = 0.0f, m_sv47 = 0.0f, m_sv48 = 0.0f, m_sv49 = 0.0f, m_sv50 = 0.0f;
    float m_svdv = 0.0f;

private:
    // The header registers (unit, start, loop) at m_header, the segments of three registers
    // each after them, the hysteresis at kHysteresisReg. Blocks of 30 registers from the header
    // on (the first holds the header and segments 1 to 9, each further one ten segments), one of
    // 3 for the last segment, one of 2 for the hysteresis.
    int m_segments;
    int m_header;
    const char* m_hysteresisKey;  // nullptr: the configuration file does not carry it
};
