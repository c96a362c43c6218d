#!/bin/bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/
# and runs every test (the window tests under Xvfb). Not part of CI: run it when the link,
# the files or the page mechanism change. Extra arguments go to ctest (e.g. -R link).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
dir=build-sanitize
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$dir" -j"${JOBS:-$(nproc)}"
# The only leaks the window tests report lie inside the system's font configuration library.
cat > "$dir/lsan.supp" <<'SUPP'
leak:libfontconfig.so
SUPP
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS="suppressions=$PWD/$dir/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  ctest --test-dir "$dir" --output-on-failure -j"${JOBS:-$(nproc)}" --timeout 1200 "$@"
