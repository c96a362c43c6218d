// The FLTK backend converts with the platform's GBK/UTF-8 codec.
#pragma once

#include "platform/textcodec.h"

namespace fltkui {

using platform::GbkToUtf8;
using platform::Utf8ToGbk;

} // namespace fltkui
