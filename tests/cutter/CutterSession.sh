#!/usr/bin/env bash
# The real cutter on a real X server, driven from outside as a user drives it: the engine is
# installed by the built installer into a Windows folder of the test's own, the program starts on
# a private Xvfb with the dialog, message-box and shell seams set, and xdotool finds its window by
# process id, checks its size and place, clicks "Add Files ..." (the dialog seam answers with four
# files made here by sox and ffmpeg, the first two long), saves a screenshot of the window into
# the output folder, opens the About window from its hotspot and closes it with "Close" (the
# program goes on), chooses WAV, clicks "Browse..." (the folder picker's seam answers with a folder
# of the test's own) and "Cut". While the two long rows' jobs run, the status line on screen must
# name each job's own input (pictures of both go into the output folder). Then it waits for the
# run's last message, checks the cut files' formats and frame counts, and clicks the close mark;
# the program must end with status 0.
#
#   CutterSession.sh <cutter> <archive deliverable> <output folder>
#
# Exits 77 (skipped) only when Xvfb or xdotool is missing. Every wait polls with a time limit,
# and all of them together stay within one budget below the test's CTest timeout, so a slow or
# loaded machine gets a named failure rather than a killed test. No window manager runs: the
# windows place themselves and the clicks go to whatever lies under the pointer.
set -euo pipefail

readonly kSkipped=77
readonly kScreen=1280x1024
readonly kBudgetSeconds=210  # for the whole session; its CTest timeout is 240 s
# The first rows of the job list: Ogg Vorbis inputs (cut into WAV files of the same names), whose
# decoding keeps each job's input open for many of the short steps the cutter is let run in.
readonly kFirstLongRow=long kSecondLongRow=second-row-longer-name kLongRowSeconds=300

# shellcheck source=../support/XSession.sh
source "$(dirname "$0")/../support/XSession.sh"

# --- the X server and the program, stopped on every way out -------------------------------------

xvfb_pid='' cutter_pid='' work=''

clean_up() {
  stop "$cutter_pid"
  stop "$xvfb_pid"
  [ -z "$work" ] || rm -rf "$work"
}

trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

process_alive() { kill -0 "$cutter_pid" 2>/dev/null; }
process_ended() { ! process_alive; }

# --- the session ----------------------------------------------------------------------------------

window_shot() { import -window "$window" "$1"; }

# One pixel of a picture, as "srgb(r,g,b)".
pixel() { convert "$1" -format "%[pixel:p{$2}]" info:; }

# The job list's area of a screenshot, as text, to see whether rows were drawn into it.
list_area() { convert "$1" -crop 560x90+40+125 +repage "${@:2}"; }
list_pixels() { list_area "$1" -depth 8 rgb:- | md5sum; }
list_empty() { [ "$(list_area "$1" -format '%[fx:minima]' info:)" = 1 ]; }

# Fails unless the window has the given size and lies centred on the screen.
check_centred() {
  local id=$1 width=$2 height=$3 what=$4 geometry
  geometry=$(xdotool getwindowgeometry --shell "$id") || fail "$what is gone"
  eval "$geometry"
  local screen_width=${kScreen%x*} screen_height=${kScreen#*x}
  [ "$WIDTH" = "$width" ] && [ "$HEIGHT" = "$height" ] ||
    fail "$what is ${WIDTH}x${HEIGHT}, not ${width}x${height}"
  [ "$X" = $(((screen_width - width) / 2)) ] && [ "$Y" = $(((screen_height - height) / 2)) ] ||
    fail "$what at $X,$Y is not centred on the ${kScreen} screen"
}

# The first visible window of the cutter with a title matching the pattern, into the variable
# `found`; fails at once when the cutter has ended.
window_shown() {
  process_alive || {
    local status=0
    wait "$cutter_pid" || status=$?
    cutter_pid=''
    fail "the cutter ended with status $status before the session was over"
  }
  found=$(xdotool search --all --onlyvisible --pid "$cutter_pid" --name "$1" 2>/dev/null |
    head -n 1) || true
  [ -n "$found" ]
}

about_closed() { ! window_shown '^About$'; }

# The main window is drawn once its empty job list shows white.
main_window_drawn() { window_shot "$1" 2>/dev/null && list_empty "$1"; }

# The About window is drawn once its lower left corner shows the window's own background.
about_drawn() {
  import -window "$about" "$1" 2>/dev/null && [ "$(pixel "$1" 0,200)" = "srgb(184,211,217)" ]
}

# The About hotspot (565, 24, 67 x 25 pixels) opens the About window, 489 x 201 and centred, beside
# the main window; its "Close" button (392, 160, 81 x 30 pixels) closes it and the program goes on.
about_session() {
  local output=$1
  xdotool mousemove --window "$window" 598 36 click 1
  wait_for 30 window_shown '^About$' ||
    fail "no About window appeared after the About hotspot was clicked"
  about=$found
  check_centred "$about" 489 201 "the About window"
  local shot="$output/cutter-session-about.png"
  wait_for 20 about_drawn "$shot" || fail "the About window was not drawn (see $shot)"

  xdotool mousemove --window "$about" 432 175 click 1
  wait_for 30 about_closed || fail "the About window stayed open after Close was clicked"
  process_alive || fail "the cutter ended when the About window closed"
  echo "About window: $shot"
}

run_completed() { grep -q "Conversion is completed" "$WINPORT_MSGBOX_LOG" 2>/dev/null; }

# A cut file holds the input's frames at the output's own rate (the input is 44.1 kHz).
check_cut() {
  local file=$1 input_frames=$2
  [ -f "$file" ] || fail "no output $file"
  local rate frames
  rate=$(ffprobe -v error -select_streams a:0 -show_entries stream=sample_rate -of csv=p=0 "$file")
  frames=$(ffprobe -v error -select_streams a:0 -show_entries stream=duration_ts -of csv=p=0 "$file")
  local expected=$(((input_frames * rate + 22050) / 44100))
  [ "$frames" = "$expected" ] || fail "$file holds $frames frames at $rate Hz, not $expected"
}

cutter_stopped() { [ "$(cut -d ' ' -f 3 "/proc/$cutter_pid/stat" 2>/dev/null)" = T ]; }

# Lets the cutter run in steps of about 10 ms, stopped between them, until the condition holds
# while it is stopped, and leaves it stopped then (kill -CONT lets it go on): the window and the
# files stay as the condition saw them. Fails when the limit in seconds passes first.
pause_cutter_when() {
  local limit=$((SECONDS + $1))
  shift
  while :; do
    kill -STOP "$cutter_pid"
    wait_for 10 cutter_stopped || fail "the cutter did not stop"
    "$@" && return 0
    kill -CONT "$cutter_pid"
    [ "$SECONDS" -lt "$limit" ] || return 1
    sleep 0.01
  done
}

# True while the cutter has the file open under this very name (the two long rows are one file).
has_open() { find "/proc/$cutter_pid/fd" -lname "$1" 2>/dev/null | grep -q .; }

# How far right the status line's text reaches in a picture of the window, in pixels from the
# line's left end (Label8 at 264, 456): the last column that differs there from the empty window's
# picture; nothing when none does. The text blinks between two colours, so only its extent counts.
status_extent() {
  local box
  box=$(convert "$empty" "$1" -compose difference -composite -crop 376x24+264+452 +repage \
    -colorspace gray -threshold 0 -format '%@' info: 2>/dev/null)
  [[ $box =~ ^([0-9]+)x[0-9]+\+([0-9]+)\+[0-9]+$ ]] && [ "${BASH_REMATCH[1]}" != 0 ] &&
    echo $((BASH_REMATCH[1] + BASH_REMATCH[2]))
}

# A job shows its input on the status line while it runs, not only once it has written its output.
# The cutter is caught, stopped, while it holds the first long row's input open, and the line must
# then show text; then while it holds the second's, and the line must reach clearly further right,
# as the second name is the longer one. While it is stopped its window can only settle, so each
# picture is taken again until it shows what is expected or the time is up.
watch_status_line() {
  local output=$1 cut_folder=$2
  local first_shot="$output/cutter-session-status-first.png"
  local second_shot="$output/cutter-session-status-second.png"
  local first_input="$work/input/$kFirstLongRow.ogg" second_input="$work/input/$kSecondLongRow.ogg"
  local first_extent='' second_extent=''
  first_open() {
    [ ! -e "$cut_folder/$kFirstLongRow.wav" ] ||
      fail "the first job ended before it was seen with its input open"
    has_open "$first_input"
  }
  pause_cutter_when 60 first_open || fail "the first job never opened $first_input"
  first_named() { window_shot "$first_shot" && first_extent=$(status_extent "$first_shot"); }
  wait_for 20 first_named ||
    fail "the status line showed nothing while the first job ran (see $first_shot)"
  kill -CONT "$cutter_pid"

  second_open() {
    [ ! -e "$cut_folder/$kSecondLongRow.wav" ] ||
      fail "the second job ended before it was seen with its input open"
    has_open "$second_input"
  }
  pause_cutter_when 60 second_open || fail "the second job never opened $second_input"
  second_named() {
    window_shot "$second_shot" && second_extent=$(status_extent "$second_shot") &&
      [ "$second_extent" -gt $((first_extent * 5 / 4)) ]
  }
  wait_for 20 second_named ||
    fail "the status line did not change to the second job's input while it ran (see $second_shot)"
  kill -CONT "$cutter_pid"
  echo "status line: ${first_extent} px during the first job, ${second_extent} px during the" \
    "second (see $first_shot, $second_shot)"
}

# "WAV" (16, 249, 49 x 15 pixels), "Browse..." (536, 360, 97 x 27) and "Cut" (32, 448, 129 x 25):
# the run cuts every row into the folder the seam chose, and its one message is the last.
cut_session() {
  local output=$1 cut_folder=$2
  xdotool mousemove --window "$window" 30 256 click 1
  xdotool mousemove --window "$window" 584 373 click 1
  xdotool mousemove --window "$window" 96 460 click 1
  watch_status_line "$output" "$cut_folder"
  wait_for 60 run_completed || fail "the run did not end: $(cat "$WINPORT_MSGBOX_LOG" 2>/dev/null)"
  [ "$(cat "$WINPORT_MSGBOX_LOG")" = $' \tConversion is completed\t0' ] ||
    fail "message boxes: $(cat "$WINPORT_MSGBOX_LOG")"
  check_cut "$cut_folder/tone.wav" 66150
  check_cut "$cut_folder/tune.wav" 99225
  window_shot "$output/cutter-session-cut.png" && echo "screenshot: $output/cutter-session-cut.png"
}

run_session() {
  local cutter=$1 output=$2 cut_folder=$3
  QT_QPA_PLATFORM=xcb "$cutter" &
  cutter_pid=$!

  wait_for 60 window_shown '' || fail "no window of the cutter appeared"
  window=$found
  check_centred "$window" 640 480 "the main window"

  local empty="$output/cutter-session-empty.png"
  wait_for 60 main_window_drawn "$empty" || fail "the main window was not drawn (see $empty)"
  local empty_list
  empty_list=$(list_pixels "$empty")

  # "Add Files ..." (8, 72, 97 x 27 pixels): the seam answers with the two fixtures.
  xdotool mousemove --window "$window" 56 85 click 1
  local shot="$output/cutter-session.png"
  # Rows are drawn once the list differs from the empty one and two shots in a row agree.
  local last_list=$empty_list
  rows_drawn() {
    window_shot "$shot" || return 1
    local list
    list=$(list_pixels "$shot")
    [ "$list" != "$empty_list" ] && [ "$list" = "$last_list" ] && return 0
    last_list=$list
    return 1
  }
  wait_for 30 rows_drawn || fail "no rows appeared in the job list after Add Files"
  echo "screenshot: $shot"
  [ ! -s "$WINPORT_MSGBOX_LOG" ] || fail "message boxes: $(cat "$WINPORT_MSGBOX_LOG")"

  about_session "$output"
  cut_session "$output" "$cut_folder"

  # The close mark (624, 8, 9 x 9 pixels) ends the program at once.
  xdotool mousemove --window "$window" 628 12 click 1
  wait_for 30 process_ended || fail "the cutter did not end after its close mark was clicked"
  local status=0
  wait "$cutter_pid" || status=$?
  cutter_pid=''
  [ "$status" = 0 ] || fail "the cutter ended with status $status"
  echo "PASS in ${SECONDS} s"
}

# --- the machine and the fixtures -----------------------------------------------------------------

[ $# = 3 ] || fail "usage: $0 <cutter> <archive deliverable> <output folder>"
cutter=$1 archive=$2 output=$3
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || {
    echo "SKIPPED: $tool is not installed"
    exit $kSkipped
  }
done

work=$(mktemp -d)
mkdir -p "$work/W" "$work/program" "$work/input"

cp "$archive" "$work/program/archive"
windir="$work/W" WINPORT_MSGBOX_LOG="$work/installer-boxes.log" QT_QPA_PLATFORM=offscreen \
  "$work/program/archive" || fail "the installer ended with status $?"

sox -n -r 44100 -c 2 -b 16 "$work/input/tone.wav" synth 1.5 sine 440
ffmpeg -v error -f lavfi -i "sine=frequency=660:duration=2.25" -ac 2 -ar 44100 -b:a 128k \
  "$work/input/tune.mp3"
# The two long rows are one file under two names.
sox -n -r 44100 -c 2 "$work/input/$kFirstLongRow.ogg" synth "$kLongRowSeconds" sine 330
ln "$work/input/$kFirstLongRow.ogg" "$work/input/$kSecondLongRow.ogg"
printf '%s\t%s\t%s\t%s\n%s\n' "$work/input/$kFirstLongRow.ogg" "$work/input/$kSecondLongRow.ogg" \
  "$work/input/tone.wav" "$work/input/tune.mp3" "$work/cut" >"$work/answers"

export windir="$work/W"
export WINPORT_DIALOG_ANSWERS="$work/answers"
export WINPORT_MSGBOX_LOG="$work/boxes.log"
export WINPORT_SHELL_LOG="$work/shell.log"
unset WAYLAND_DISPLAY

start_x_server "$kScreen" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
run_session "$cutter" "$output" "$work/cut"
