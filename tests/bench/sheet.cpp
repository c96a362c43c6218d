// Opening the configuration sheet: every page object built, the page set
// added and the sheet window created with its first page (headless backend),
// then all of it destroyed again. The figure that matters to the operator is
// one opening of the largest set (ZD00, 22 pages) and of a small one.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "core/types/typeid.h"
#include "platform/headless.h"

namespace {

void OpenSheet(benchmark::State& state) {
    headless::Install();
    CMainDlg main;
    main.m_nModelIndex = static_cast<int>(state.range(0));
    main.m_strVersion = "V1.00";
    for (auto _ : state) {
        auto sheet = std::make_unique<CSetCfgSheet>("参数设置", &main, 0);
        sheet->Create();
        benchmark::DoNotOptimize(sheet->GetPageCount());
        sheet.reset();
    }
    state.counters["pages"] = [&] {
        CSetCfgSheet sheet("参数设置", &main, 0);
        return sheet.GetPageCount();
    }();
}
BENCHMARK(OpenSheet)
    ->Arg(IndexOf(TypeId::ZD00))
    ->Arg(IndexOf(TypeId::XD00))
    ->Arg(IndexOf(TypeId::RD00))
    ->Unit(benchmark::kMicrosecond);

// Only the object with its ~190 pages, no window.
void BuildSheetObject(benchmark::State& state) {
    headless::Install();
    CMainDlg main;
    main.m_nModelIndex = IndexOf(TypeId::ZD00);
    for (auto _ : state) {
        auto sheet = std::make_unique<CSetCfgSheet>("参数设置", &main, 0);
        benchmark::DoNotOptimize(sheet.get());
    }
    state.counters["bytes"] = static_cast<double>(sizeof(CSetCfgSheet));
}
BENCHMARK(BuildSheetObject)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
