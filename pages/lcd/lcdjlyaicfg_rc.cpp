/*
 * Builds the template from the same four-channel control table that the exchange uses.
 */
#include "pages/lcd/lcdjlyaicfg.h"

DlgTemplate CLcdJlyAiCfg::Template(const CPageFields& f) { return ChannelGridTemplate(f, "通道参数", kChannels, kControls); }
