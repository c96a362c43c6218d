// The load and save routines of a file family that one layout describes whole.
#pragma once

#include "cfgfile/jlyv32cfgfile.h"

// Defines Load<F>File and Save<F>File: they read and write Describe<F>File().
#define LAYOUT_FILE_ROUTINES(F)                                                                            \
    int CJlyV32CfgFile::Load##F##File(CCfgReader& r, int) { return ReadLayout(Describe##F##File(), r); } \
    int CJlyV32CfgFile::Save##F##File(CCfgWriter& w, int) { return WriteLayout(Describe##F##File(), w); }
