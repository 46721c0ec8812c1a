#!/usr/bin/env bash
# The settings folder from the outside, as a careless or a hostile user leaves it: the lock
# cannot be sidestepped, no output lands in the folder, special files and planted schema objects
# never stop a start or cost progress, a bad row costs that row only, a relative HOME is no
# folder, and the day counted at start is saved at once.
# Usage: settings_damage.sh BIN [PART...]; parts: lock outputs special trigger rows home day (all
# when none is named).
set -u
bin=$(realpath "$1")
shift
[[ $# -gt 0 ]] || set -- lock outputs special trigger rows home day
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

problem() { echo "FAIL: $*"; fail=1; }
# Lines on stderr that are not the game's informational chatter.
error_lines() { grep -vc '^tallorder: \(info\|debug\|warning\):' "$1"; }
saved() { timeout 10 sqlite3 "$1" "select value from settings where key = '$2'"; }
triggers() { sqlite3 "$1" "select count(*) from sqlite_schema where type = 'trigger'"; }
# play DIR NAME ARGS...: a headless run that must end well within a minute.
play() {
  local d=$1 name=$2
  shift 2
  timeout 60 "$bin" --headless --ads instant --data-dir "$d" "$@" 2>"$work/$name.err"
  local code=$?
  [[ $code -eq 0 ]] || { problem "$name: run exited $code"; cat "$work/$name.err"; }
}
# Saved progress to start from: 3 rounds, an owned skin, and its last-good copy.
progress() {
  play "$1" "$2-start" --autoplay --rounds 3 --seed 5
  sqlite3 "$1/settings.db" "insert or replace into settings values('5', 1)"
  play "$1" "$2-copy" --frames 1
}

part_lock() {
# Whatever is done to files in the folder, a second run on it is refused while the first runs.
local d=$work/lock
progress "$d" lock
"$bin" --headless --autoplay --rounds 25 --ads instant --data-dir "$d" 2>"$work/first.err" &
local first=$!
# Wait until the first run holds the folder, read from the kernel's table of locks so that the
# wait itself never takes the lock (a loaded machine can take seconds to get there).
local inode
inode=$(stat -c %i "$d")
for _ in $(seq 600); do
  grep -q ":$inode " /proc/locks && break
  sleep 0.05
done
rm -f "$d/settings.lock"
: >"$work/other" && mv "$work/other" "$d/settings.lock"
rm -f "$d/settings.lock"
timeout 60 "$bin" --headless --frames 1 --data-dir "$d" 2>"$work/second.err"
local code=$?
[[ $code -eq 2 ]] || problem "second run after the lock file went exited $code, want 2"
grep -q "in use" "$work/second.err" || { problem "second run not refused:"; cat "$work/second.err"; }
wait $first || { problem "first run exited $?"; cat "$work/first.err"; }
[[ $(saved "$d/settings.db" timesPlayed) == 28 ]] ||
  problem "after 3 + 25 rounds timesPlayed is $(saved "$d/settings.db" timesPlayed)"
}

part_outputs() {
# No output is written into the settings folder, by any name.
local d=$work/outputs
progress "$d" outputs
ln -s "$d" "$work/alias"
ln "$d/settings.db" "$work/hard-link"
local before
before=$(ls -A "$d" | sort)
for args in "--report $d/settings.lock" "--report $d/report.json" "--report $work/alias/r.json" \
  "--report $work/hard-link" "--report $d/settings.db.last-good"; do
  # shellcheck disable=SC2086
  timeout 60 "$bin" --headless --frames 1 --data-dir "$d" $args 2>"$work/out.err"
  local code=$?
  [[ $code -eq 2 ]] || problem "$args: exit $code, want 2"
  [[ $(error_lines "$work/out.err") -eq 1 ]] || { problem "$args: not one line"; cat "$work/out.err"; }
done
[[ $(ls -A "$d" | sort) == "$before" ]] || problem "an output changed the settings folder: $(ls -A "$d")"
sqlite3 "$d/settings.db" 'pragma integrity_check' >/dev/null 2>&1 || problem "settings.db was overwritten"
}

part_special() {
# A FIFO, a folder or a socket in place of a file of the store: the start goes on at once, with
# one warning, and the saved progress (or its last-good copy) is used.
local kind name d n=0
for name in settings.db-journal settings.db; do
  for kind in fifo folder socket; do
    d=$work/special$((n += 1))
    progress "$d" "special$n"
    rm -f "$d/$name"
    case $kind in
      fifo) mkfifo "$d/$name" ;;
      folder) mkdir "$d/$name" ;;
      socket) python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$d/$name" ;;
    esac
    play "$d" "special-$kind-$name" --autoplay --rounds 1 --seed 6
    [[ $(grep -c 'warning: .*not a settings file' "$work/special-$kind-$name.err") -eq 1 ]] ||
      { problem "$kind as $name: not one warning"; cat "$work/special-$kind-$name.err"; }
    ! grep -q 'I/O error' "$work/special-$kind-$name.err" || problem "$kind as $name: an I/O error"
    [[ $(saved "$d/settings.db" timesPlayed) == 4 && $(saved "$d/settings.db" 5) == 1 ]] ||
      problem "$kind as $name: progress lost (timesPlayed $(saved "$d/settings.db" timesPlayed))"
  done
done
}

part_trigger() {
# A trigger planted in the file never runs: the file is set aside and its last-good copy goes on.
# It would empty the table on the first save that reached it.
local plant='create trigger t after update on settings begin delete from settings where key <> new.key; end'
local d=$work/trigger
progress "$d" trigger
sqlite3 "$d/settings.db" "$plant"
play "$d" trigger --autoplay --rounds 2 --seed 6
grep -q 'warning: .*holds a trigger' "$work/trigger.err" || { problem "no warning"; cat "$work/trigger.err"; }
for f in settings.db settings.db.last-good; do
  [[ $(saved "$d/$f" timesPlayed) == 5 && $(saved "$d/$f" 5) == 1 &&
    -n $(saved "$d/$f" consequentDays) ]] || problem "$f lost progress to the trigger"
  [[ $(triggers "$d/$f") == 0 ]] || problem "$f still holds the trigger"
done
# Planted in both files, as an older version let it travel: the table's rows go on without it.
d=$work/trigger-both
progress "$d" trigger-both
for f in settings.db settings.db.last-good; do
  sqlite3 "$d/$f" "$plant"
done
play "$d" trigger-both --autoplay --rounds 2 --seed 6
grep -q 'warning: rebuilt the settings' "$work/trigger-both.err" ||
  { problem "trigger in both: not rebuilt"; cat "$work/trigger-both.err"; }
for f in settings.db settings.db.last-good; do
  [[ $(saved "$d/$f" timesPlayed) == 5 && $(saved "$d/$f" 5) == 1 ]] ||
    problem "trigger in both: $f lost progress (timesPlayed $(saved "$d/$f" timesPlayed))"
  [[ $(triggers "$d/$f") == 0 ]] ||
    problem "trigger in both: $f still holds the trigger"
done
}

part_rows() {
# One bad row in the file and its copy (or with no copy at all) costs that row only.
local d=$work/rows key value n=0
for bad in "MusicEnabled 2" "credits -50" "skin 99" "previousDay 20270101" "5 99"; do
  read -r key value <<<"$bad"
  for copy in both none; do
    d=$work/rows$((n += 1))
    progress "$d" "rows$n"
    if [[ $copy == none ]]; then rm "$d/settings.db.last-good"; fi
    for f in "$d/settings.db" "$d/settings.db.last-good"; do
      [[ -e $f ]] && sqlite3 "$f" "insert or replace into settings values('$key', $value)"
    done
    play "$d" "rows-$key-$copy" --autoplay --rounds 1 --seed 6
    [[ $(grep -c "warning: .*\"$key\" held the integer $value" "$work/rows-$key-$copy.err") -eq 1 ]] ||
      { problem "$key = $value ($copy): not one warning naming it"; cat "$work/rows-$key-$copy.err"; }
    ! grep -q 'fresh' "$work/rows-$key-$copy.err" || problem "$key = $value ($copy): a fresh start"
    [[ $(saved "$d/settings.db" timesPlayed) == 4 && $(saved "$d/settings.db" 5) == 1 ]] ||
      problem "$key = $value ($copy): progress lost (timesPlayed $(saved "$d/settings.db" timesPlayed))"
    compgen -G "$d/settings.db.broken-*" >/dev/null || problem "$key = $value ($copy): nothing kept aside"
  done
done
}

part_home() {
# A relative HOME is no per-user folder; a relative XDG_DATA_HOME gives way to HOME.
mkdir -p "$work/cwd" "$work/home"
(cd "$work/cwd" && env -u XDG_DATA_HOME HOME=rel timeout 60 "$bin" --headless --frames 1 2>"$work/home.err") &&
  problem "a run with HOME=rel went ahead"
[[ $(error_lines "$work/home.err") -eq 1 ]] || { problem "HOME=rel: not one line"; cat "$work/home.err"; }
[[ -z $(ls -A "$work/cwd") ]] || problem "HOME=rel wrote into the current folder: $(ls -A "$work/cwd")"
(cd "$work/cwd" && HOME=$work/home XDG_DATA_HOME=rel timeout 60 "$bin" --headless --frames 1 \
  2>"$work/xdg.err") || { problem "XDG_DATA_HOME=rel: run failed"; cat "$work/xdg.err"; }
[[ -e $work/home/.local/share/TallOrder/TallOrder/settings.db ]] ||
  problem "XDG_DATA_HOME=rel did not give way to HOME"
[[ -z $(ls -A "$work/cwd") ]] || problem "XDG_DATA_HOME=rel wrote into the current folder"
}

part_day() {
# The day counted at start is durable before any round ends: a run killed in the menu still
# counts today.
local d=$work/day
play "$d" day-first --frames 1
local yesterday today
yesterday=$(date -d yesterday +%m/%d/%Y)
today=$(date +%m/%d/%Y)
sqlite3 "$d/settings.db" "update settings set value = '$yesterday' where key = 'previousDay';
  update settings set value = 4 where key = 'consequentDays'"
"$bin" --headless --data-dir "$d" 2>"$work/day.err" &
local menu=$!
for _ in $(seq 200); do
  [[ $(saved "$d/settings.db" previousDay 2>/dev/null) == "$today" ]] && break
  sleep 0.05
done
kill -KILL $menu
wait $menu 2>/dev/null
[[ $(saved "$d/settings.db" previousDay) == "$today" && $(saved "$d/settings.db" consequentDays) == 5 ]] ||
  problem "a run killed in the menu saved day $(saved "$d/settings.db" previousDay), count $(saved "$d/settings.db" consequentDays)"
}

for part in "$@"; do
  case $part in
    lock | outputs | special | trigger | rows | home | day) "part_$part" ;;
    *) echo "settings_damage.sh: no part $part" >&2; exit 2 ;;
  esac
done
exit $fail
