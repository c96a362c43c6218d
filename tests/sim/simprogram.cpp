/*
 * Turns a row of the type table into a running simulated instrument with its calibration side. The
 * constructor settles the firmware first, because the sign of the readings follows from it.
 * Samplings play the demonstration cycle until PlayCalibrator hands the choice of reading to the
 * calibrator's and terminal box's commands.
 */
#include "tests/sim/simprogram.h"

#include <algorithm>

#include "core/types/typerow.h"
#include "tests/sim/modelbanks.h"
#include "tests/sim/ressim.h"

namespace sim {

std::vector<std::string> ModelFirmwares(int modelIndex) {
    std::vector<std::string> out;
    if (modelIndex < 0 || modelIndex >= kTypeCount) return out;
    const TypeVersions& v = kTypeRows[modelIndex].versions;
    for (int i = 0; i < v.count; ++i) out.emplace_back(v.text[i]);
    return out;
}

// Relies on the table listing versions oldest first: "V4.00", "V5.00" gives "V5.00". An index
// outside the table gives an empty string.
std::string DefaultFirmware(int modelIndex) {
    const std::vector<std::string> all = ModelFirmwares(modelIndex);
    return all.empty() ? std::string() : all.back();
}

bool HasFirmware(int modelIndex, const std::string& firmware) {
    const std::vector<std::string> all = ModelFirmwares(modelIndex);
    return std::find(all.begin(), all.end(), firmware) != all.end();
}

SimProgram::SimProgram(int modelIndex, int address, const std::string& firmware)
    : m_model(modelIndex),
      m_firmware(firmware.empty() ? DefaultFirmware(modelIndex) : firmware),
      m_inst(modelIndex, address),
      m_cal(m_inst, CalSim::WideModel(modelIndex)) {
    SetUpModel(m_inst, modelIndex);
    m_cal.SetSampleCycle(CalSim::DemoCycle(CalSim::WideModel(modelIndex)));
    m_cal.SetOldFirmware(OldFirmware());
}

void SimProgram::PlayCalibrator(AuxSim& aux) {
    const bool wide = CalSim::WideModel(m_model);
    PlayAutoCalibration(aux, m_cal, wide);
    // Voltage pairs the resistance routines read as reference before a range was calibrated:
    // what a calibration of the range leaves, negated by the old firmware as its readings are.
    const int sign = OldFirmware() ? -1 : 1;
    // 20102 is the full-scale raw reading, 101 + 20001, and 101 the reading at zero; the old
    // firmware gets -20102 and -101.
    for (int c = 0; c < 16; ++c)
        for (int slot : wide ? std::vector<int>{18, 19} : std::vector<int>{20, 21, 28})
            m_cal.SetCoef(c, slot, sign * 20102, sign * 101);
}

}  // namespace sim
