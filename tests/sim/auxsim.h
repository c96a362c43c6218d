// The two devices of automatic calibration besides the instrument, each on a
// pseudo-terminal of its own: a signal calibrator that takes ASCII command
// lines ending in CR LF and answers each with a line, and a terminal box that
// acknowledges a route frame {0x03, route, 0x0F} with {0x06, route, 0x0F}.
// Under the headless backend (installed at Start) both serve on the test's thread whenever the
// program or the test waits, as peers of the backend (platform/headless.h); otherwise on one
// background thread. Every call is safe from the test thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless.h"

namespace sim {

class AuxSim : private headless::Peer {
public:
    AuxSim();
    ~AuxSim();  // Stop()
    AuxSim(const AuxSim&) = delete;
    AuxSim& operator=(const AuxSim&) = delete;

    // Opens both pseudo-terminals and starts serving; false when one cannot be opened.
    bool Start();
    void Stop();
    // Links data/dev/COMn to the calibrator's and to the terminal box's terminal.
    bool LinkCalibrator(int n, const std::string& dataDir);
    bool LinkTermBox(int n, const std::string& dataDir);

    // How the calibrator answers a command line (without its CR LF): "ERR..." refuses,
    // silent sends nothing, endless sends bytes without a line end. Default: "OK".
    enum class Answer { kOk, kErr, kSilent, kEndless };
    void SetAnswer(const std::string& command, Answer answer);
    // Called with the value of each source command "SD<value>" (also for the program).
    void OnSource(std::function<void(double)> callback);

    // How the terminal box answers: the matching acknowledgement, another route, or nothing.
    enum class BoxAnswer { kAck, kWrongRoute, kSilent };
    void SetBoxAnswer(BoxAnswer answer);
    // Called with each route the terminal box receives, before it answers.
    void OnRoute(std::function<void(uint8_t)> callback);

    // What arrived so far, in order: calibrator lines as "CAL <text>", routes as "BOX <byte>".
    std::vector<std::string> Log() const;
    void ClearLog();

private:
    void RunThread();
    Outlook Run(const pollfd* fds, size_t count, bool* leads) override;
    // Takes in what arrived on both terminals and answers it.
    void Serve();
    void OnCalibratorLine(const std::string& line);
    void OnBoxBytes();
    static bool OpenPty(int* pMaster, int* pSlave, std::string* pPath);
    static bool Link(const std::string& path, int n, const std::string& dataDir, std::vector<std::string>* links);

    int m_calMaster = -1, m_calSlave = -1, m_boxMaster = -1, m_boxSlave = -1;
    uint64_t m_calDevice = 0, m_boxDevice = 0;
    bool m_peer = false;
    int m_wake[2] = {-1, -1};
    std::string m_calPath, m_boxPath;
    std::vector<std::string> m_links;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};

    mutable std::mutex m_mx;
    std::map<std::string, Answer> m_answers;
    std::function<void(double)> m_onSource;
    std::function<void(uint8_t)> m_onRoute;
    BoxAnswer m_boxAnswer = BoxAnswer::kAck;
    std::vector<std::string> m_log;
    std::string m_calRx;
    std::vector<uint8_t> m_boxRx;
};

}  // namespace sim
