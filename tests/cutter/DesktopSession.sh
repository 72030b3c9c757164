#!/usr/bin/env bash
# The installer and the cutter as a desktop user meets them: a private Xvfb with a real window
# manager (openbox), real message boxes, input from xdotool, and the window system's view of the
# windows through xprop and xwininfo.
#
# - The installer without an archive says so in a message box titled with its name: the box
#   carries the installer's icon, and its picture, frame included, goes into the output folder.
# - The built installer installs the engine into a Windows folder of the test's own; its progress
#   window is caught while it shows (the installer is paused meanwhile) and must have no title.
# - The cutter's borderless main window is named by the program's title and carries its icon.
# - A right, middle and left press on the main window's skin moves the window with the pointer
#   while the button is held, and not after its release; a plain click does not move it.
# - Four quick clicks on the start slider's right arrow step it four times: the run then cuts 4 ms
#   off the start of the row, seen in the cut file's frame count.
# - The run's closing message box carries the program's icon; its picture, frame included, goes
#   into the output folder. One Return closes it and the run does not start again ("Cut" holds
#   the focus behind the box): the program ends at its close mark with the run's cut file as it was.
#
#   DesktopSession.sh <cutter> <installer without archive> <archive deliverable> <output folder>
#
# Exits 77 (skipped) when a tool is missing or no X server can start here. Every wait polls with a
# time limit inside one budget below the test's CTest timeout. Keys go in as a keyboard types them,
# press and release, on a server that repeats no key.
set -euo pipefail

readonly kSkipped=77
readonly kScreen=1280x1024
readonly kBudgetSeconds=150 # for the whole session; its CTest timeout is 180 s
readonly kTitle='Brenlow Snipwell'

# shellcheck source=../support/XSession.sh
source "$(dirname "$0")/../support/XSession.sh"

skip() {
  echo "SKIPPED: $*"
  exit $kSkipped
}

# --- the X server, the window manager and the programs, stopped on every way out ---------------

xvfb_pid='' wm_pid='' installer_pid='' cutter_pid='' work=''

clean_up() {
  # A paused installer would never hear the polite stop.
  [ -z "$installer_pid" ] || kill -CONT "$installer_pid" 2>/dev/null || true
  stop "$installer_pid"
  stop "$cutter_pid"
  stop "$wm_pid"
  stop "$xvfb_pid"
  [ -z "$work" ] || rm -rf "$work"
}

trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

wm_running() {
  kill -0 "$wm_pid" 2>/dev/null || fail "openbox ended: $(cat "$work/openbox.log")"
  [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]]
}

start_window_manager() {
  XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" openbox --sm-disable \
    >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wait_for 30 wm_running || fail "openbox did not take the screen within 30 s"
}

# --- what the window system holds -----------------------------------------------------------------

# A text property of a window as xprop shows it: '"text"', nothing for an empty text, and
# "<no NAME>" when the window has no such property.
text_property() {
  local line
  line=$(xprop -id "$1" -notype "$2")
  case $line in
    "$2 = "*) echo "${line#"$2 = "}" ;;
    *) echo "<no $2>" ;;
  esac
}
has_icon() { [[ $(xprop -id "$1" _NET_WM_ICON) == *'Icon ('* ]]; }

# A window's client area on the screen: "x y width height".
client_area() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}
place_of() {
  local x y _
  read -r x y _ <<<"$(client_area "$1")"
  echo "$x,$y"
}

# The visible windows of a process, one id a line.
windows_of() { xdotool search --all --onlyvisible --pid "$1" 2>/dev/null || true; }

# The box with its window manager's frame, as a user sees it.
save_framed_picture() {
  local id=$1 file=$2 x y width height left right top bottom
  read -r x y width height <<<"$(client_area "$id")"
  IFS=', ' read -r left right top bottom <<<"$(xprop -id "$id" -notype _NET_FRAME_EXTENTS |
    sed -n 's/^_NET_FRAME_EXTENTS = //p')"
  import -window root -crop \
    "$((width + left + right))x$((height + top + bottom))+$((x - left))+$((y - top))" "$file"
}

# --- the installer --------------------------------------------------------------------------------

installer_window_shown() {
  kill -0 "$installer_pid" 2>/dev/null || fail "the installer ended before its progress window was seen"
  progress=$(windows_of "$installer_pid" | head -n 1)
  [ -n "$progress" ]
}

installer_box_shown() {
  kill -0 "$installer_pid" 2>/dev/null || fail "the installer without an archive showed no box"
  box=$(windows_of "$installer_pid" | head -n 1)
  [ -n "$box" ]
}
installer_ended() { ! kill -0 "$installer_pid" 2>/dev/null; }

# Waits for the installer to end with the given status: 0 when everything is in place.
installer_ended_with() {
  local expected=$1
  wait_for 60 installer_ended || fail "the installer did not end: $(cat "$work/installer.log")"
  local status=0
  wait "$installer_pid" || status=$?
  installer_pid=''
  [ "$status" = "$expected" ] ||
    fail "the installer ended with status $status, not $expected: $(cat "$work/installer.log")"
}

# Its one box, closed with Return; the installer then ends.
show_installer_box() {
  local installer=$1 output=$2
  cp "$installer" "$work/bare/archive"
  QT_QPA_PLATFORM=xcb "$work/bare/archive" 2>"$work/installer.log" &
  installer_pid=$!
  wait_for 60 installer_box_shown || fail "the installer showed no box within 60 s"
  has_icon "$box" || fail "the installer's message box carries no icon"
  local shot="$output/desktop-session-installer-box.png"
  wait_for 10 save_framed_picture "$box" "$shot" || fail "no picture of the installer's box"
  type_key "$box" Return || fail "the installer's message box never held the input focus"
  # Nothing was installed.
  installer_ended_with 1
  echo "installer's message box: with its icon; picture $shot"
}

# The installer shows nothing but its progress window while it extracts; it is paused while the
# window's title is read, so that the window stays for the reading.
install_engine() {
  local archive=$1
  cp "$archive" "$work/program/archive"
  QT_QPA_PLATFORM=xcb "$work/program/archive" 2>"$work/installer.log" &
  installer_pid=$!
  wait_for 60 installer_window_shown || fail "the installer showed no window within 60 s"
  kill -STOP "$installer_pid"
  local name old_name
  name=$(text_property "$progress" _NET_WM_NAME)
  old_name=$(text_property "$progress" WM_NAME)
  kill -CONT "$installer_pid"
  [ -z "$name" ] && [ -z "$old_name" ] ||
    fail "the progress window is named '$name' (WM_NAME '$old_name'), not left without a title"
  installer_ended_with 0
  echo "progress window: no title"
}

# --- the cutter -----------------------------------------------------------------------------------

cutter_alive() {
  kill -0 "$cutter_pid" 2>/dev/null || fail "the cutter ended before the session was over"
}

main_window_shown() {
  cutter_alive
  window=$(windows_of "$cutter_pid" | head -n 1)
  [ -n "$window" ]
}

# The job list's area (560 x 90 pixels at 40, 125), which is white while the list is empty.
list_minimum() {
  import -window "$window" "$work/list.png" 2>/dev/null &&
    convert "$work/list.png" -crop 560x90+40+125 +repage -format '%[fx:minima]' info:
}
main_window_drawn() { [ "$(list_minimum)" = 1 ]; }

check_main_window_names() {
  local name icon_name
  name=$(text_property "$window" _NET_WM_NAME)
  icon_name=$(text_property "$window" _NET_WM_ICON_NAME)
  [ "$name" = "\"$kTitle\"" ] || fail "the main window is named $name, not \"$kTitle\""
  [ "$icon_name" = "\"$kTitle\"" ] || fail "the main window's icon name is $icon_name"
  has_icon "$window" || fail "the main window carries no icon"
  echo "main window: named \"$kTitle\", with its icon"
}

placed_at() { [ "$(place_of "$window")" = "$1" ]; }

# Holds for 0.3 s that the window stays where it is: the program and the window manager answer a
# pointer move at once. A later move would still show: every place below is counted from the
# first one.
stays_at() {
  for _ in 1 2 3; do
    placed_at "$1" || return 1
    sleep 0.1
  done
}

# A press of each button on the skin's title band between the controls (300, 30): the window
# follows the pointer while the button is held, and stays when the pointer moves on after the
# release.
check_background_moves() {
  local button x y
  IFS=, read -r x y <<<"$(place_of "$window")"
  for button in 3 2 1; do
    xdotool mousemove --window "$window" 300 30
    xdotool mousedown "$button"
    xdotool mousemove_relative -- 40 25
    x=$((x + 40)) y=$((y + 25))
    wait_for 10 placed_at "$x,$y" ||
      fail "button $button held: the window at $(place_of "$window"), not at $x,$y with the pointer"
    xdotool mouseup "$button"
    xdotool mousemove_relative -- 40 25
    stays_at "$x,$y" || fail "button $button released: the window went on following the pointer"
  done
  # A click with no drag at all, the press over before anything could take the pointer.
  for button in 3 1; do
    xdotool mousemove --window "$window" 300 30 click "$button"
    xdotool mousemove_relative -- 40 25
    stays_at "$x,$y" || fail "a click of button $button left the window following the pointer"
  done
  echo "background presses: the window follows only the held button (3, 2, 1; clicks of 3, 1)"
}

# "Add Files ..." (8, 72, 97 x 27 pixels): the dialog seam answers with the fixture, whose row is
# loaded into the sliders at once.
add_row() {
  xdotool mousemove --window "$window" 56 85 click 1
  rows_drawn() {
    local minimum
    minimum=$(list_minimum) && [ "$minimum" != 1 ]
  }
  wait_for 30 rows_drawn || fail "no row appeared in the job list after Add Files"
}

# A dialog window of the cutter's (tool tips come and go as windows of their own too).
message_box_shown() {
  cutter_alive
  local id
  for id in $(windows_of "$cutter_pid"); do
    [[ $(xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null) == *_NET_WM_WINDOW_TYPE_DIALOG* ]] ||
      continue
    box=$id
    return 0
  done
  return 1
}

box_closed() { ! message_box_shown; }

# A file's inode and modification time: a run puts a new file in its output's place.
file_identity() { stat -c '%i %y' "$1" 2>/dev/null; }

# The start slider s1 (440, 272, 193 x 15 pixels): four quick clicks on its right arrow, then "WAV"
# (16, 249), "Browse..." (536, 360; the folder seam answers) and "Cut" (32, 448). The run ends
# with the job driver's message box, which is closed with one Return; "Cut" holds the focus
# behind it, so a second press would start the run again. The cut file as the run left it goes
# into cut_identity.
cut_after_quick_clicks() {
  local output=$1 cut_file=$2
  xdotool mousemove --window "$window" 625 279 click --repeat 4 --delay 100 1
  xdotool mousemove --window "$window" 30 256 click 1
  xdotool mousemove --window "$window" 584 373 click 1
  xdotool mousemove --window "$window" 96 460 click 1
  wait_for 60 message_box_shown || fail "no message box after Cut"
  cut_identity=$(file_identity "$cut_file") || fail "no cut file $cut_file when the run's box showed"
  has_icon "$box" || fail "the run's message box carries no icon"
  local shot="$output/desktop-session-message-box.png"
  wait_for 10 save_framed_picture "$box" "$shot" || fail "no picture of the message box"
  echo "message box: with the program's icon; picture $shot"
  type_key "$box" Return || fail "the run's message box never held the input focus"
  wait_for 30 box_closed || fail "the message box stayed after Return"
}

# The row was cut from 4 ms on: 1.5 s at 44.1 kHz less 176.4 frames, at the output's rate (two
# steps would leave 88.2 frames more, one frame at the least at any rate the list offers).
check_four_steps() {
  local file=$1 rate frames
  [ -f "$file" ] || fail "no cut file $file"
  rate=$(ffprobe -v error -select_streams a:0 -show_entries stream=sample_rate -of csv=p=0 "$file")
  frames=$(ffprobe -v error -select_streams a:0 -show_entries stream=duration_ts -of csv=p=0 "$file")
  awk -v frames="$frames" -v rate="$rate" \
    'BEGIN { d = frames - (66150 - 176.4) * rate / 44100; exit !(d > -1.5 && d < 1.5) }' ||
    fail "the cut holds $frames frames at $rate Hz, not the input less the 4 ms of four steps"
  echo "four quick clicks: four steps (the cut holds $frames frames at $rate Hz)"
}

run_cutter() {
  local cutter=$1 output=$2 cut_folder=$3
  QT_QPA_PLATFORM=xcb "$cutter" &
  cutter_pid=$!
  wait_for 60 main_window_shown || fail "no window of the cutter appeared"
  wait_for 60 main_window_drawn || fail "the main window was not drawn"
  check_main_window_names
  check_background_moves
  add_row
  local cut_file="$cut_folder/tone.wav" cut_identity
  cut_after_quick_clicks "$output" "$cut_file"
  check_four_steps "$cut_file"
  import -window "$window" "$output/desktop-session-start-time.png"

  # The close mark (624, 8, 9 x 9 pixels) ends the program: a second run's box would hold the
  # click back, and a second run would have put a new cut file in place of the first one's.
  xdotool mousemove --window "$window" 628 12 click 1
  cutter_ended() { ! kill -0 "$cutter_pid" 2>/dev/null; }
  wait_for 30 cutter_ended || fail "the cutter did not end after its close mark was clicked"
  local status=0
  wait "$cutter_pid" || status=$?
  cutter_pid=''
  [ "$status" = 0 ] || fail "the cutter ended with status $status"
  [ "$(file_identity "$cut_file")" = "$cut_identity" ] ||
    fail "the run went on after its box was closed: $cut_file was written again"
  echo "one run: the cut file stayed as the run left it until the cutter ended"
}

# --- the machine and the fixtures -----------------------------------------------------------------

[ $# = 4 ] ||
  fail "usage: $0 <cutter> <installer without archive> <archive deliverable> <output folder>"
cutter=$1 bare_installer=$2 archive=$3 output=$4
for tool in Xvfb openbox xdotool xprop xwininfo import sox ffprobe; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

work=$(mktemp -d)
mkdir -p "$work/W" "$work/program" "$work/bare" "$work/input"
sox -n -r 44100 -c 2 -b 16 "$work/input/tone.wav" synth 1.5 sine 440
printf '%s\n%s\n' "$work/input/tone.wav" "$work/cut" >"$work/answers"

export windir="$work/W"
export WINPORT_DIALOG_ANSWERS="$work/answers"
export WINPORT_SHELL_LOG="$work/shell.log"
unset WINPORT_MSGBOX_LOG WAYLAND_DISPLAY

start_x_server "$kScreen" || skip "no X server starts here: $(cat "$work/xvfb.log")"
start_window_manager
show_installer_box "$bare_installer" "$output"
install_engine "$archive"
run_cutter "$cutter" "$output" "$work/cut"
echo "PASS in ${SECONDS} s"
