#pragma once

#include "platform/wnd.h"

// Label or group box; text and font are settable.
class CStatic : public CWnd {};
