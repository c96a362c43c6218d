/*
 * Builds a calibration test's surroundings in steps: SetUp() makes the working folder and main
 * window, StartInstrument() links the simulator as COM1 and opens port 0 on it, and BuildSheet()
 * then takes the model and channel set there. StartAux() adds devices on COM2 and COM3 through the
 * same data folder.
 */
#include "calsheetfixture.h"
#include "tests/support/typearg.h"

void CalSheetTest::SetUp() {
    headless::Install();
    m_work.emplace(m_workName);
    ASSERT_TRUE(m_work->Ok());
    m_main = std::make_unique<CMainDlg>();
}

// Users go before what they use: the sheet before its main window, the ports before the instrument
// behind them, the calibration side before the instrument it was built on, and the folder holding
// the port links last.
void CalSheetTest::TearDown() {
    m_sheet.reset();
    if (m_main) {
        for (CComm& c : m_main->m_comm) c.Close();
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

void CalSheetTest::StartInstrument(TypeArg modelIndex, int channel, const char* version, bool withCal) {
    m_inst = std::make_unique<sim::InstrumentSim>(modelIndex, 1);
    if (withCal) m_cal = std::make_unique<sim::CalSim>(*m_inst, sim::CalSim::WideModel(modelIndex));
    Attach(*m_inst);
    ASSERT_FALSE(m_inst->StartPty().empty());
    ASSERT_TRUE(m_inst->LinkCom(1, m_work->Path() + "/data"));
    m_main->m_nModelIndex = modelIndex;
    m_main->m_nChannel = channel;
    m_main->m_nAddress = 1;
    if (version) m_main->m_strVersion = version;
    ASSERT_TRUE(m_main->m_comm[0].Open("COM1", 9600, 0, 0));
}

void CalSheetTest::StartAux(bool linkCal, bool linkBox) {
    const std::string data = m_work->Path() + "/data";
    m_aux = std::make_unique<sim::AuxSim>();
    ASSERT_TRUE(m_aux->Start());
    if (linkCal) {
        ASSERT_TRUE(m_aux->LinkCalibrator(2, data));
    }
    if (linkBox) {
        ASSERT_TRUE(m_aux->LinkTermBox(3, data));
    }
}

void CalSheetTest::BuildSheet(bool create) {
    m_sheet = std::make_unique<CBiaoDingSheet>("标定", m_main.get(), 0);
    if (create) {
        ASSERT_TRUE(m_sheet->Create(nullptr));
    }
}

void CalSheetTest::ShowPage(CPropertyPage* page) {
    ASSERT_GE(m_sheet->GetPageIndex(page), 0) << "page not in the sheet";
    ASSERT_TRUE(m_sheet->SetActivePage(page));
}

std::vector<std::vector<uint8_t>> CalSheetTest::Pdus() const {
    std::vector<std::vector<uint8_t>> out;
    // Strips one address byte and two CRC bytes, so an 8-byte request gives a 5-byte PDU; anything
    // under 4 bytes has no function code and is skipped.
    for (const auto& raw : m_inst->Requests())
        if (raw.size() >= 4) out.emplace_back(raw.begin() + 1, raw.end() - 2);
    return out;
}

CString CalSheetTest::Text(CWnd& page, int id) {
    CString s;
    page.GetDlgItemText(id, s);
    return s;
}
