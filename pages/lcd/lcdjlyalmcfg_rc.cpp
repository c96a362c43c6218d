/*
 * Lays the six contacts out through the shared alarm grid with its default arrangement.
 */
#include "pages/lcd/lcdjlyalmcfg.h"

#include "resources/lcdchannelgrid.h"

DlgTemplate CLcdJlyAlmCfg::Template(const CPageFields& f) { return LcdAlarmGridTemplate(f); }
