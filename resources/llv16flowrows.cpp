#include "resources/llv16flowrows.h"

#include <algorithm>

#include "pages/flow/llv16flowpage.h"

int AddFlowButtons(DlgTemplate& t) {
    for (int k = 0; k < CLLV16FlowPage::kMaxFlows; ++k)
        t.controls.push_back(
            PushButton(CLLV16FlowPage::kFlowButtons[k], CString::Formatted("流量%d", k + 1)).At(7 + 42 * k, 7, 38, 14));
    t.controls.push_back(Label("流量1", CLLV16FlowPage::kCurFlowLabel).At(7, 26, 80, 8));
    t.cx = std::max(t.cx, 7 + 42 * CLLV16FlowPage::kMaxFlows + 3);
    return 40;
}

void AddReadWriteButtons(DlgTemplate& t, int writeId) {
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 60, y, 50, 14));
    t.controls.push_back(PushButton(writeId, "写入").At(t.cx / 2 + 10, y, 50, 14));
    t.cy = y + 14 + 7;
}

std::vector<CString> NumberedItems(const char* first, const char* fmt, int count) {
    std::vector<CString> items = {first};
    for (int k = 1; k <= count; ++k) items.push_back(CString::Formatted(fmt, k));
    return items;
}
