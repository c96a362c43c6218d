#include "calfixture.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>

void CalTest::SetUp() {
    headless::Install();
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    m_oldDir = cwd;
    char tmpl[] = "/tmp/caltest.XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    m_dir = tmpl;
    ASSERT_EQ(chdir(m_dir.c_str()), 0);
    std::filesystem::create_directories("data/dev");
    m_main = std::make_unique<CMainDlg>();
}

void CalTest::TearDown() {
    if (m_main) {
        for (CComm& c : m_main->m_comm) c.Close();
        m_main.reset();
    }
    m_cal.reset();
    if (m_inst) m_inst->Stop();
    m_inst.reset();
    headless::Install();
    if (!m_oldDir.empty()) (void)chdir(m_oldDir.c_str());
    std::error_code ec;
    if (!m_dir.empty()) std::filesystem::remove_all(m_dir, ec);
}

void CalTest::StartInstrument(int modelIndex, int channel, bool withCal) {
    m_inst = std::make_unique<sim::InstrumentSim>(modelIndex, 1);
    const bool wide = sim::CalSim::WideModel(modelIndex);
    if (withCal) m_cal = std::make_unique<sim::CalSim>(*m_inst, wide);
    ASSERT_FALSE(m_inst->StartPty().empty());
    ASSERT_TRUE(m_inst->LinkCom(1, m_dir + "/data"));
    m_main->m_nModelIndex = modelIndex;
    m_main->m_nChannel = channel;
    m_main->m_nAddress = 1;
    ASSERT_TRUE(m_main->m_comm[0].Open("COM1", 9600, 0, 0));
}

std::vector<std::vector<uint8_t>> CalTest::Pdus() const {
    std::vector<std::vector<uint8_t>> out;
    for (const auto& raw : m_inst->Requests())
        if (raw.size() >= 4) out.emplace_back(raw.begin() + 1, raw.end() - 2);
    return out;
}

uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}
