/*
 * Builds the chain a calibration test needs, from the working directory up to an open port, and
 * takes it down again. SetUp makes only the directory and the main window; a test calls
 * StartInstrument before Pdus, which reads the instrument's request log.
 */
#include "calfixture.h"

#include <cstring>

void CalTest::SetUp() {
    headless::Install();
    m_work.emplace("caltest");
    ASSERT_TRUE(m_work->Ok());
    m_main = std::make_unique<CMainDlg>();
}

void CalTest::TearDown() {
    if (m_main) {
        for (CComm& c : m_main->m_comm) c.Close();
        m_main.reset();
    }
    // m_cal was built on *m_inst, so it goes first.
    m_cal.reset();
    if (m_inst) m_inst->Stop();
    m_inst.reset();
    headless::Install();
    m_work.reset();
}

void CalTest::StartInstrument(int modelIndex, int channel, bool withCal) {
    m_inst = std::make_unique<sim::InstrumentSim>(modelIndex, 1);
    const bool wide = sim::CalSim::WideModel(modelIndex);
    if (withCal) m_cal = std::make_unique<sim::CalSim>(*m_inst, wide);
    ASSERT_FALSE(m_inst->StartPty().empty());
    ASSERT_TRUE(m_inst->LinkCom(1, m_work->Path() + "/data"));
    m_main->m_nModelIndex = modelIndex;
    m_main->m_nChannel = channel;
    m_main->m_nAddress = 1;
    ASSERT_TRUE(m_main->m_comm[0].Open("COM1", 9600, 0, 0));
}

std::vector<std::vector<uint8_t>> CalTest::Pdus() const {
    std::vector<std::vector<uint8_t>> out;
    // An eight-byte request loses its address and two CRC bytes and gives a five-byte PDU; under
    // four bytes there is no room for a function code.
    for (const auto& raw : m_inst->Requests())
        if (raw.size() >= 4) out.emplace_back(raw.begin() + 1, raw.end() - 2);
    return out;
}

uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}
