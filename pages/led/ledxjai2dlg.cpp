#include "pages/led/ledxjai2dlg.h"

namespace {
const char kBoardError[] = "设置类型出错，检查采集板是否正常";
const char kErrorCaption[] = "错误";
}  // namespace

CLedXjAi2Dlg::CLedXjAi2Dlg() : CXjAi8Page(IDD, 8) { UseTemplate(&Template); }

CLedXjAi2Dlg::~CLedXjAi2Dlg() = default;

void CLedXjAi2Dlg::DescribeWindowFailure(CRegBlock& window) {
    // Exception 4 to the write of a channel window: the board did not take the settings.
    window.OnRefusal(4, [this] { MessageBox(kBoardError, kErrorCaption, MB_OK | MB_ICONERROR); });
}
