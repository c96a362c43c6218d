#include "tests/sim/ressim.h"

#include <cmath>
#include <memory>

#include "tests/sim/auxsim.h"
#include "tests/sim/calsim.h"

namespace sim {

namespace {

constexpr double kSeries = 1000;       // ohms against a thermometer
constexpr double kLead = 0.5;          // ohms of one lead
constexpr double kLow = 101;           // raw reading at zero
constexpr double kSpan = 20001;        // raw counts from zero to full scale

int32_t Raw(double fraction, bool wide) {
    const double raw = std::floor(kLow + fraction * kSpan + 0.5);
    return static_cast<int32_t>(wide ? raw * 256 : raw);
}

}  // namespace

std::optional<double> RouteResistance(uint8_t route) {
    static const double kOhms[] = {70, 50, 80, 100, 120, 165, 200, 400, 100, 200, 400};
    if (route < 0x33 || route > 0x3D) return std::nullopt;
    return kOhms[route - 0x33];
}

std::optional<std::pair<int32_t, int32_t>> ResistorReading(uint8_t route, bool wide, double linearSeries) {
    const auto ohms = RouteResistance(route);
    if (!ohms) return std::nullopt;
    if (route >= 0x3B) return std::make_pair(Raw(*ohms / (*ohms + linearSeries), wide), Raw(0, wide));
    const double total = kSeries + *ohms + 2 * kLead;
    const int32_t a = Raw((*ohms + 2 * kLead) / total, wide);
    const int32_t b = Raw(kLead / total, wide);
    return wide ? std::make_pair(b, a) : std::make_pair(a, b);
}

void PlayAutoCalibration(AuxSim& aux, CalSim& cal, bool wide, double linearSeries) {
    // The range routines source the low, the high and the check point in this order.
    const auto demo = CalSim::DemoCycle(wide);
    auto point = std::make_shared<int>(0);
    aux.OnSource([&cal, demo, point](double value) {
        if (value == 0) *point = 0;
        cal.SetSampleCycle({demo[static_cast<size_t>(*point) % demo.size()]});
        ++*point;
    });
    aux.OnRoute([&cal, wide, linearSeries](uint8_t route) {
        if (auto pair = ResistorReading(route, wide, linearSeries)) cal.SetSampleCycle({*pair});
    });
}

}  // namespace sim
