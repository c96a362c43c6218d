// The instrument as the tesmora-sim program plays it: the select banks and values of its type
// (SetUpModel), the calibration side whose samplings cycle through a low, a high and a check
// reading, and the firmware the type runs. Tests that follow what a person does with the
// program start it the same way.
#pragma once

#include <string>
#include <vector>

#include "tests/sim/calsim.h"
#include "tests/sim/instrumentsim.h"

namespace sim {

class AuxSim;

// The firmware versions of a type, as the tool's version list offers them (empty: none).
std::vector<std::string> ModelFirmwares(int modelIndex);
// The firmware played when none is named: the type's newest, the one the tool's version list
// selects when the type is chosen ("V5.00" for a type of both "V4.00" and "V5.00").
std::string DefaultFirmware(int modelIndex);
// Whether the type has the firmware.
bool HasFirmware(int modelIndex, const std::string& firmware);

class SimProgram {
public:
    // The type at the bus address, with `firmware` (empty: DefaultFirmware), which must be one
    // of the type's.
    SimProgram(int modelIndex, int address, const std::string& firmware = {});
    SimProgram(const SimProgram&) = delete;
    SimProgram& operator=(const SimProgram&) = delete;

    InstrumentSim& Instrument() { return m_inst; }
    CalSim& Cal() { return m_cal; }
    const std::string& Firmware() const { return m_firmware; }
    // Whether the firmware measures with the other sign (CalSim::OldFirmware).
    bool OldFirmware() const { return CalSim::OldFirmware(m_model, m_firmware.c_str()); }

    // Plays the calibrator and the terminal box of `aux` (started and linked) for the automatic
    // calibration: the samplings then follow their commands.
    void PlayCalibrator(AuxSim& aux);

private:
    const int m_model;
    const std::string m_firmware;
    InstrumentSim m_inst;
    CalSim m_cal;
};

}  // namespace sim
