#!/bin/bash
# Installs what is missing, builds everything and runs every test (GUI tests under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
# Benchmarks first, so their figures are printed; the tests' summary stays last.
for bench in build/tests/bench_*; do
  if [ -x "$bench" ]; then "$bench" --benchmark_min_time=0.05; fi
done
# -noreset: the X server must not restart whenever the last of the parallel GUI tests disconnects.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 600
