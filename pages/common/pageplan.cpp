#include "pages/common/pageplan.h"

CRegBlock& CPagePlan::Block(int start, int count) {
    auto step = std::make_unique<Step>();
    step->kind = Step::kBlock;
    step->block = std::make_unique<CRegBlock>(start, count);
    CRegBlock& b = *step->block;
    m_steps.push_back(std::move(step));
    return b;
}

void CPagePlan::Select(int reg, int value) {
    auto step = std::make_unique<Step>();
    step->kind = Step::kSelect;
    step->reg = reg;
    step->value = value;
    m_steps.push_back(std::move(step));
}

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
    auto step = std::make_unique<Step>();
    step->kind = Step::kLoop;
    step->rule = rule;
    step->items.reserve(static_cast<size_t>(items > 0 ? items : 0));
    for (int i = 0; i < items; ++i) {
        step->items.emplace_back(m_dir);
        fill(step->items.back(), i);
    }
    m_steps.push_back(std::move(step));
}

void CPagePlan::Call(std::function<bool(CPageLink&)> fn) {
    auto step = std::make_unique<Step>();
    step->kind = Step::kCall;
    step->call = std::move(fn);
    m_steps.push_back(std::move(step));
}

CRegBlock& CPagePlan::Unsent() {
    auto step = std::make_unique<Step>();
    step->kind = Step::kUnsent;
    step->block = std::make_unique<CRegBlock>(0, 0x10000);  // any register number
    CRegBlock& b = *step->block;
    m_steps.push_back(std::move(step));
    return b;
}

void CPagePlan::ForEachField(const std::function<void(const CRegField&)>& fn) const {
    for (const auto& s : m_steps) {
        if (s->kind == Step::kBlock || s->kind == Step::kUnsent) {
            for (const CRegField& f : s->block->Fields()) fn(f);
        } else if (s->kind == Step::kLoop) {
            for (const CPagePlan& item : s->items) item.ForEachField(fn);
        }
    }
}
