/*
 * Builds the ordered step list of one exchange; nothing is sent here. Each maker appends a step
 * held by its own pointer, so the block it returns stays where it is while later steps are added.
 */
#include "pages/common/pageplan.h"

CPagePlan::Step& CPagePlan::Push(std::unique_ptr<Step> step) {
    if (m_steps.capacity() == 0) m_steps.reserve(4);
    m_steps.push_back(std::move(step));
    return *m_steps.back();
}

CPagePlan::Step& CPagePlan::Add(Step::Kind kind) {
    Step& step = Push(std::make_unique<Step>());
    step.kind = kind;
    return step;
}

CRegBlock& CPagePlan::Block(int start, int count) {
    Step& step = Add(Step::kBlock);
    step.block = std::make_unique<CRegBlock>(start, count);
    return *step.block;
}

void CPagePlan::Select(int reg, int value) {
    Step& step = Add(Step::kSelect);
    step.reg = reg;
    step.value = value;
}

// With sel 42, window 23, a read gives a select step and block 43..65; a write gives the single
// block 42..65, 24 registers, with value as the constant in 42.
CRegBlock& CPagePlan::SelectWindow(int sel, int window, int value) {
    if (IsRead()) {
        Select(sel, value);
        return Block(sel + 1, window);
    }
    CRegBlock& b = Block(sel, window + 1);
    b.Const(sel, value);
    return b;
}

void CPagePlan::Loop(int items, const std::function<void(CPagePlan&, int)>& fill, StopRule rule) {
    // Filled before it joins the plan: steps a fill adds to this plan come before the loop.
    auto step = std::make_unique<Step>();
    step->kind = Step::kLoop;
    step->rule = rule;
    // Room for all items up front, so an item plan handed to fill does not move when later ones
    // join; a negative count is taken as none.
    step->items.reserve(static_cast<size_t>(items > 0 ? items : 0));
    for (int i = 0; i < items; ++i) {
        step->items.emplace_back(m_dir);
        fill(step->items.back(), i);
    }
    Push(std::move(step));
}

void CPagePlan::Call(std::function<bool(CPageLink&)> fn) {
    Step& step = Add(Step::kCall);
    step.call = std::move(fn);
}

CRegBlock& CPagePlan::Unsent() {
    Step& step = Add(Step::kUnsent);
    step.block = std::make_unique<CRegBlock>(0, 0x10000);  // any register number
    return *step.block;
}
