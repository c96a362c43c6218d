// A laptop's screen of 1366 x 768 for the window tests that need one: an X server of its own,
// started only for a run of nothing but suites whose names end in "OnLaptop" (ctest runs each
// test alone), as one program holds every window test; DISPLAY then names it. With
// TESMORA_TEST_WM naming a window manager (openbox, fluxbox), that manager runs on it too.
#pragma once

constexpr int kLaptopW = 1366;
constexpr int kLaptopH = 768;

// Whether the laptop screen is up (else a test that needs it skips).
bool LaptopScreenUp();
