#!/bin/bash
# Pictures of the tool as a user sees it, in real windows under Xvfb with a window manager,
# driven by xdotool against the simulator: the automatic calibration's grid with its figures and
# the message box that ends the run, the open file chooser in a folder holding .kvf files
# (with the main window and the configuration sheet it is opened from), the save chooser with
# its proposed name selected and a name typed over it, a save that fails, the XT00's colour
# dialog, and the message box of a serial link whose device link names a 4,000-byte path.
# They go to a folder outside the checkout (first argument, default /tmp/tesmora-shots).
#   bash scripts/screenshots.sh [folder]        (SHOTS_TRACE=1 shows each step)
set -euo pipefail
[ -n "${SHOTS_TRACE:-}" ] && set -x
cd "$(dirname "$0")/.."
ROOT=$(pwd)
OUT=${1:-/tmp/tesmora-shots}
case "$(realpath -m "$OUT")/" in "$ROOT"/*) echo "the pictures go outside the checkout" >&2; exit 1 ;; esac

# What taking the pictures needs beyond the build: the X tools and a small window manager.
bash scripts/install-deps.sh xdotool imagemagick fluxbox x11-utils
[ -x build/tesmora ] && [ -x build/tests/tesmora-sim ] || {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build -j4 --target tesmora tesmora-sim
}

mkdir -p "$OUT"
WORK=$(mktemp -d /tmp/tesmora-shots-work.XXXXXX)
WM=$(mktemp -d /tmp/tesmora-shots-wm.XXXXXX)
PIDS=()
cleanup() {
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do kill "${PIDS[i]}" 2>/dev/null || true; done
  # A window manager may hang on its way out once its X server is gone: two seconds, then it is killed.
  for _ in $(seq 20); do
    alive=0
    for p in "${PIDS[@]}"; do kill -0 "$p" 2>/dev/null && alive=1; done
    [ "$alive" = 0 ] && break
    sleep 0.1
  done
  for p in "${PIDS[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$WORK" "$WM"
}
trap cleanup EXIT

# A free display number.
N=70
while [ -e /tmp/.X11-unix/X$N ] || [ -e /tmp/.X$N-lock ]; do N=$((N + 1)); done
export DISPLAY=:$N
Xvfb "$DISPLAY" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
PIDS+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# Fluxbox: it takes a window's hints as they are set (no minimise or maximise for a dialog that
# asks for none); titles in the tool's CJK font, no tool bar, no background setter.
printf 'background: none\nwindow.font: WenQuanYi Zen Hei-10\n' > "$WM/style"
printf 'session.styleFile: %s\nsession.screen0.toolbar.visible: false\nsession.screen0.rootCommand: true\n' \
  "$WM/style" > "$WM/init"
fluxbox -rc "$WM/init" >/dev/null 2>&1 &
PIDS+=($!)
sleep 1


# Visible top-level windows of the tool, oldest first.
windows() { xdotool search --onlyvisible --class FLTK 2>/dev/null || true; }
# Waits (up to $2 seconds, default 20) for a window that is not among "$1" and prints it.
new_window() {
  local known=" $1 " id
  for _ in $(seq $((${2:-20} * 10))); do
    for id in $(windows); do
      case "$known" in *" $id "*) ;; *) sleep 0.5; echo "$id"; return ;; esac
    done
    sleep 0.1
  done
  echo "no new window" >&2
  return 1
}
# Clicks at x y inside the window.
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.5
}
shot() {
  sleep 0.5
  import -window "$1" "$OUT/$2"
  echo "$OUT/$2"
}

# The tool's settings: the type, COM1 at 9600 baud, bus address 1.
settings() {
  mkdir -p "$WORK/data"
  printf '[Ravenda Config]\r\nunittype=%d\r\nadno=0\r\ncommutype=0\r\ncom=COM1\0\0\r\nbaud=3\r\nparity=0\r\nstopbits=0\r\nip=0\r\naddress=1\r\n\r\n' \
    "$1" > "$WORK/data/Ravenda.ini"
}
# Starts the simulator for model $1 (more options after it) and the tool, and waits for the main window.
start() {
  local model=$1
  shift
  "$ROOT/build/tests/tesmora-sim" --model "$model" --com 1 --data-dir "$WORK/data" "$@" >/dev/null 2>&1 &
  SIM=$!
  PIDS+=($SIM)
  for _ in $(seq 50); do [ -e "$WORK/data/dev/COM1" ] && break; sleep 0.1; done
  (cd "$WORK" && exec "$ROOT/build/tesmora") >/dev/null 2>&1 &
  TOOL=$!
  PIDS+=($TOOL)
  MAIN=$(new_window "")
}
stop() {
  kill "$TOOL" "$SIM" 2>/dev/null || true
  wait "$TOOL" "$SIM" 2>/dev/null || true
}

# Pages sit 8 pixels right of a sheet's left edge and 30 below its top; dialog units are two pixels.
PAGE_X=8
PAGE_Y=30

# 1. The automatic calibration of the current signals of an 8-channel board against the simulated
#    calibrator: the grid with its figures, and the message box that ends the run.
settings 13
start 13 --calibrator
xdotool windowfocus --sync "$MAIN" key Return
SHEET=$(new_window "$MAIN")
shot "$SHEET" auto_grid_before.png
# "电流信号自动标定" at (84, 188) 70 x 16 of the first page.
click "$SHEET" $((PAGE_X + 2 * 84 + 70)) $((PAGE_Y + 2 * 188 + 16))
BOX=$(new_window "$MAIN $SHEET" 120)
shot "$SHEET" auto_grid.png
shot "$BOX" message_box.png
shot root auto_screen.png
# Its "确定": in the middle, 14 pixels above the bottom, 26 high.
eval "$(xdotool getwindowgeometry --shell "$BOX")"
click "$BOX" $((WIDTH / 2)) $((HEIGHT - 27))
stop

# 2. The open chooser of the RB00's file page in a folder with .kvf files (and one file more).
settings 2
for f in rb00.kvf pump-2.kvf boiler.kvf; do printf '[QTVRB00 Config]\nVersion=1.0\n' > "$WORK/$f"; done
printf 'notes\n' > "$WORK/README.md"
start 2
# "参数设置" of the main window.
shot "$MAIN" main_window.png
click "$MAIN" 375 139
CFG=$(new_window "$MAIN")
shot "$CFG" cfg_sheet.png
# The third tab, the file page; there "打开组态文件" at (12, 35) 72 x 16.
click "$CFG" 155 18
click "$CFG" $((PAGE_X + 2 * 12 + 72)) $((PAGE_Y + 2 * 35 + 16))
CHOOSER=$(new_window "$MAIN $CFG")
shot "$CHOOSER" open_chooser.png
shot root open_chooser_screen.png
stop

# Types text into the window, one key at a time.
type_into() {
  xdotool windowfocus --sync "$1"
  xdotool type --delay 120 "$2"
  sleep 0.5
}
# Waits (up to 10 s) until the window is gone.
gone() {
  for _ in $(seq 100); do
    xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
    xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable" || return 0
    sleep 0.1
  done
  echo "window $1 still there" >&2
  return 1
}

# 3. The save chooser of the RB00's file page: "cfg0001.kvf" proposed and selected, "rd00b" typed
#    over it and saved as rd00b.KVF; then a save into a folder that is not there.
rm -f "$WORK"/*.kvf "$WORK"/README.md
start 2
click "$MAIN" 375 139
CFG=$(new_window "$MAIN")
click "$CFG" 155 18
# "保存组态文件" at (12, 62) 72 x 16.
click "$CFG" $((PAGE_X + 2 * 12 + 72)) $((PAGE_Y + 2 * 62 + 16))
CHOOSER=$(new_window "$MAIN $CFG")
shot "$CHOOSER" save_chooser.png
type_into "$CHOOSER" rd00b
shot "$CHOOSER" save_chooser_typed.png
xdotool key Return
gone "$CHOOSER"
[ -f "$WORK/rd00b.KVF" ] || { echo "rd00b.KVF was not saved" >&2; exit 1; }
echo "saved $(ls "$WORK" | grep -i kvf)"
click "$CFG" $((PAGE_X + 2 * 12 + 72)) $((PAGE_Y + 2 * 62 + 16))
CHOOSER=$(new_window "$MAIN $CFG")
type_into "$CHOOSER" "$WORK/missing/rd00b"
xdotool key Return
BOX=$(new_window "$MAIN $CFG")
shot "$BOX" save_failed.png
xdotool windowfocus --sync "$BOX" key Return
gone "$BOX"
stop

# 4. The colour dialog of the XT00's analog inputs: the first channel's "显示颜色".
settings 58
start 58
click "$MAIN" 375 139
CFG=$(new_window "$MAIN")
# The first tab, then Right to the seventh ("模拟输入").
click "$CFG" 30 16
for _ in 1 2 3 4 5 6; do xdotool key Right; sleep 0.2; done
sleep 0.5
# Its first colour button: column 0 at x 61, row "显示颜色" at y 158, 45 x 11.
click "$CFG" $((PAGE_X + 2 * 61 + 45)) $((PAGE_Y + 2 * 158 + 11))
COLOUR=$(new_window "$MAIN $CFG")
shot "$COLOUR" colour_dialog.png
shot root colour_dialog_screen.png
xdotool windowfocus --sync "$COLOUR" key Escape
gone "$COLOUR"
stop

# 5. A serial link that cannot open, whose device link names a path of 4,000 bytes: the message
#    box stays inside the screen, its text scrolls and its button is clicked.
settings 2
mkdir -p "$WORK/data/dev"
LONG=""
while [ ${#LONG} -lt 4000 ]; do LONG="$LONG/gateway-config-folder"; done
ln -sfn "${LONG:0:4000}" "$WORK/data/dev/COM1"
(cd "$WORK" && exec "$ROOT/build/tesmora") >/dev/null 2>&1 &
TOOL=$!
PIDS+=($TOOL)
SIM=""
MAIN=$(new_window "")
click "$MAIN" 375 139
BOX=$(new_window "$MAIN")
shot "$BOX" long_message_box.png
shot root long_message_box_screen.png
eval "$(xdotool getwindowgeometry --shell "$BOX")"
echo "long message box: ${WIDTH}x${HEIGHT} at $X,$Y"
# The wheel over its text, down to the end.
xdotool mousemove --window "$BOX" $((WIDTH / 2)) 60 click --repeat 20 --delay 30 5
sleep 0.5
shot "$BOX" long_message_box_end.png
click "$BOX" $((WIDTH / 2)) $((HEIGHT - 27))
gone "$BOX"
kill "$TOOL" 2>/dev/null || true
wait "$TOOL" 2>/dev/null || true
