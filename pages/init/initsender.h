// Sends initialisation data with the maker's function 0x42: a parameter image
// in chunks (sub-code 0xFF, address and length before each chunk's bytes) or
// one frame of a sub-code and its data bytes, through CMainDlg::Transact on one
// instrument port, each with a 3-byte reply. A transfer may raise the port's
// read time-out for the instrument's long work and disable buttons while it
// runs; whatever happens, the buttons come back enabled and a raised time-out
// is set to kRestoredTimeoutMs before the transfer returns.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/types.h"

class CMainDlg;
class CWnd;

class CInitSender {
public:
    static constexpr BYTE kFunction = 0x42;
    static constexpr BYTE kInitData = 0xFF;     // sub-code of images and initialisation frames
    static constexpr BYTE kCommSwitch = 0xFE;   // sub-code that switches communication on and off
    static constexpr int kChunkBytes = 50;
    static constexpr int kReplyLength = 3;
    static constexpr DWORD kRestoredTimeoutMs = 4000;

    struct Options {
        DWORD raisedTimeoutMs = 0;    // 0: the read time-out stays as it is
        std::vector<CWnd*> lock;      // disabled while the transfer runs
    };

    explicit CInitSender(CMainDlg* pMainDlg, int port = 0) : m_pMainDlg(pMainDlg), m_nPort(port) {}

    // The image from image[0] at address start, chunk bytes at a time; false at the first chunk
    // that fails (the link has shown its message; the chunks before it stay sent).
    bool SendImage(const std::vector<BYTE>& image, int start, int chunk = kChunkBytes) const;
    // One request {0x42, sub, data...}.
    bool SendFrame(BYTE sub, const std::vector<BYTE>& data) const;
    bool SendImage(const Options& opt, const std::vector<BYTE>& image, int start, int chunk = kChunkBytes) const;
    bool SendFrame(const Options& opt, BYTE sub, const std::vector<BYTE>& data) const;
    // Runs body under opt (several images or frames as one transfer).
    template <class Body>
    bool Run(const Options& opt, Body body) const {
        Guard guard(*this, opt);
        return body();
    }

private:
    class Guard {
    public:
        Guard(const CInitSender& sender, const Options& opt);
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        const CInitSender& m_sender;
        const Options& m_opt;
    };

    bool Transact(std::vector<BYTE>& buf, int reqLen) const;
    void SetReadTimeout(DWORD ms) const;

    CMainDlg* m_pMainDlg;
    int m_nPort;
};

