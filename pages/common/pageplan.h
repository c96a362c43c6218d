// What one "读取" or "写入" of a page exchanges, step by step: register
// blocks, select requests, loops over items behind a select register
// (nested as deep as a page needs), and steps of the page's own. A page
// describes its plan for one direction; CPageLink runs it.
//
//   void CMyPage::DescribeExchange(CPagePlan& plan) {
//       CRegBlock& b = plan.Block(30, 18);
//       b.Word(30, m_loc, "loc", "LoC", 1098);
//       b.Float(31, m_almvalue1, "almvalue1", "第一报警值", 1092);
//       plan.Loop(8, [this](CPagePlan& item, int i) {
//           CRegBlock& w = item.SelectWindow(42, 23, i);   // select 42, window 43..65
//           w.List(44, m_signal[i], "signal", "信号类型", 1190 + i);
//       });
//   }
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "pages/common/regblock.h"

class CPageLink;

class CPagePlan {
public:
    enum Direction { kRead, kWrite };
    // What a failed request inside one item of a loop does.
    enum StopRule {
        kStopAll,  // ends the whole exchange
        kEndLoop,  // ends this loop; the steps after it still run
        kGoOn,     // goes on with the next item
    };

    explicit CPagePlan(Direction dir) : m_dir(dir) {}
    CPagePlan(CPagePlan&&) = default;
    CPagePlan& operator=(CPagePlan&&) = default;

    Direction GetDirection() const { return m_dir; }
    bool IsRead() const { return m_dir == kRead; }
    bool IsWrite() const { return m_dir == kWrite; }

    // Registers start .. start+count-1: read with function 3, or written with function 16.
    CRegBlock& Block(int start, int count);
    // Function 16 of one register: value into reg (in both directions).
    void Select(int reg, int value);
    // One item behind select register sel with the window sel+1 .. sel+window. Reading: a select
    // request, then the window is read. Writing: one request of sel .. sel+window with value in
    // sel. Returns the window block for the item's fields (register numbers as they are).
    CRegBlock& SelectWindow(int sel, int window, int value);
    // items sub-plans, one per item, filled by fill(item plan, index).
    void Loop(int items, const std::function<void(CPagePlan& item, int index)>& fill, StopRule rule = kStopAll);
    // A step of the page's own; false ends it as a failed request does (after its own message).
    void Call(std::function<bool(CPageLink& link)> step);
    // Fields that no request of this exchange carries but that the page still shows and its
    // configuration file still holds (a value the selected version lacks): bound to their
    // controls, taken and checked, found by key; never sent, never decoded.
    CRegBlock& Unsent();

    struct Step;
    using StepList = std::vector<std::unique_ptr<Step>>;
    using ItemList = std::vector<CPagePlan>;

    struct Step {
        enum Kind { kBlock, kSelect, kCall, kLoop, kUnsent } kind = kBlock;
        std::unique_ptr<CRegBlock> block;
        int reg = 0;
        int value = 0;
        std::function<bool(CPageLink&)> call;
        ItemList items;
        StopRule rule = kStopAll;
    };
    const StepList& Steps() const { return m_steps; }

    // Every field of every block, loops included, in order.
    template <class Fn>
    void ForEachField(Fn&& fn) const {
        for (const auto& s : m_steps) {
            if (s->kind == Step::kBlock || s->kind == Step::kUnsent) {
                for (const CRegField& f : s->block->Fields()) fn(f);
            } else if (s->kind == Step::kLoop) {
                for (const CPagePlan& item : s->items) item.ForEachField(fn);
            }
        }
    }

private:
    Step& Push(std::unique_ptr<Step> step);
    Step& Add(Step::Kind kind);  // a new step of that kind at the end

    Direction m_dir;
    StepList m_steps;
};
