/*
 * Runs a calibration sheet against three simulated devices: the instrument on COM1, the calibrator
 * on COM2 and the terminal box on COM3. Open must come before Pdus and Routes, which turn the
 * instrument's and the auxiliary simulator's logs into lists a test can compare. TearDown goes
 * from the sheet through the ports to the simulators, and the directory with the port links goes
 * last.
 */
#include "resfixture.h"

#include <cstring>

void ResPageTest::SetUp() {
    headless::Install();
    m_work.emplace("restest");
    ASSERT_TRUE(m_work->Ok());
    m_main = std::make_unique<CMainDlg>();
}

void ResPageTest::TearDown() {
    m_sheet.reset();
    if (m_main) {
        for (CComm& c : m_main->m_comm) c.Close();
        // The calibrator and box ports are not in m_comm, so the loop above does not reach them.
        m_main->CloseAuxPorts();
        m_main.reset();
    }
    m_cal.reset();
    if (m_inst) m_inst->Stop();
    m_inst.reset();
    m_aux.reset();
    headless::Install();
    m_work.reset();
}

void ResPageTest::Open(int modelIndex, int channel, const char* version, CPropertyPage* (*page)(CBiaoDingSheet&)) {
    const std::string data = m_work->Path() + "/data";
    m_inst = std::make_unique<sim::InstrumentSim>(modelIndex, 1);
    m_cal = std::make_unique<sim::CalSim>(*m_inst, sim::CalSim::WideModel(modelIndex));
    ASSERT_FALSE(m_inst->StartPty().empty());
    ASSERT_TRUE(m_inst->LinkCom(1, data));
    m_aux = std::make_unique<sim::AuxSim>();
    ASSERT_TRUE(m_aux->Start());
    ASSERT_TRUE(m_aux->LinkCalibrator(2, data));
    ASSERT_TRUE(m_aux->LinkTermBox(3, data));
    m_main->m_nModelIndex = modelIndex;
    m_main->m_nChannel = channel;
    m_main->m_nAddress = 1;
    m_main->m_strVersion = version;
    ASSERT_TRUE(m_main->m_comm[0].Open("COM1", 9600, 0, 0));
    m_sheet = std::make_unique<CBiaoDingSheet>("标定", m_main.get(), 0);
    ASSERT_TRUE(m_sheet->Create(nullptr));
    // With a null page function the sheet stays on the page it shows after Create.
    if (page) {
        CPropertyPage* p = page(*m_sheet);
        ASSERT_GE(m_sheet->GetPageIndex(p), 0) << "page not in the sheet";
        ASSERT_TRUE(m_sheet->SetActivePage(p));
    }
    // Only the instrument's log is cleared; box lines logged while the sheet opened still appear
    // in Routes.
    m_inst->ClearLog();
}

std::vector<std::vector<uint8_t>> ResPageTest::Pdus() const {
    std::vector<std::vector<uint8_t>> out;
    for (const auto& raw : m_inst->Requests())
        if (raw.size() >= 4) out.emplace_back(raw.begin() + 1, raw.end() - 2);
    return out;
}

std::vector<std::string> ResPageTest::Routes() const {
    std::vector<std::string> out;
    // A log line "BOX 12" gives the route "12"; lines with another start are left out.
    for (const std::string& l : m_aux->Log())
        if (l.compare(0, 4, "BOX ") == 0) out.push_back(l.substr(4));
    return out;
}

CString ResPageTest::Text(CWnd& page, int id) {
    CString s;
    page.GetDlgItemText(id, s);
    return s;
}

uint32_t Bits(float f) {
    // Copying the bytes keeps the exact pattern: 1.0f gives 0x3F800000, and 0.0f and -0.0f differ
    // although they compare equal as floats.
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}
