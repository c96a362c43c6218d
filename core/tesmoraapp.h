// The application object: its whole life is one modal main window.
#pragma once

#include "platform/afx.h"

class CTesmoraApp : public CWinApp {
public:
    CTesmoraApp();

    // Runs the main window modally and returns FALSE, so the process ends when it closes.
    BOOL InitInstance() override;
};

extern CTesmoraApp theApp;
