#!/bin/bash
# Installs what is missing, builds the tool and starts it (the main window opens).
# The settings file is data/Ravenda.ini below the checkout.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target tesmora tesmora-sim
mkdir -p data
exec ./build/tesmora
