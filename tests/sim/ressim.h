// The resistors a terminal box connects for the automatic calibration of the
// resistance inputs, and the raw pair a simulated input reads for each: a
// three-wire thermometer input (routes 0x33 to 0x3A) as a divider against a
// series resistance, a linear-resistance input (0x3B to 0x3D) as a divider
// against a larger one. The readings are scaled like the demonstration cycle
// of CalSim, so that the voltage pairs the automatic run writes fit them.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace sim {

class AuxSim;
class CalSim;

// Ohms of the resistor behind a route; nothing for the signal routes.
std::optional<double> RouteResistance(uint8_t route);

// Ohms of the resistance a linear-resistance input divides against by default: its Kmax
// (the upper limit's 400 ohms against it) fits a 16-bit register.
constexpr double kLinearSeries = 4000;

// The reply pair of a sampling with the route's resistor connected: resistor with leads and
// one lead (32-bit form: the lead first, as such instruments send it); nothing for a signal route.
std::optional<std::pair<int32_t, int32_t>> ResistorReading(uint8_t route, bool wide,
                                                           double linearSeries = kLinearSeries);

// Plays an automatic calibration: each source command of the calibrator and each resistor
// route of the terminal box sets what the instrument's samplings read next.
void PlayAutoCalibration(AuxSim& aux, CalSim& cal, bool wide, double linearSeries = kLinearSeries);

}  // namespace sim
