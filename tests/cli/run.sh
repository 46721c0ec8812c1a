#!/usr/bin/env bash
# Runs the game binary the way a person would and checks exit codes and error lines.
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

# expect CODE LINES ARGS...: exit code and number of stderr lines; a run that hangs fails
expect() {
  local code=$1 lines=$2; shift 2
  timeout 60 "$bin" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  local n
  n=$(grep -vc '^tallorder: \(info\|debug\|warning\):' "$work/err")
  if [[ $got -ne $code || $n -ne $lines ]]; then
    echo "FAIL: tallorder $* -> exit $got (want $code), $n error lines (want $lines):"
    cat "$work/err"
    fail=1
  fi
}

expect 0 0 --help
grep -q -- '--autoplay' "$work/out" || { echo "FAIL: --help does not list --autoplay"; fail=1; }
expect 0 0 --version
expect 2 1 --frobnicate
expect 2 1 --frames x
expect 2 1 --frames
expect 2 1 --dt 0
expect 2 1 --ads sometimes
expect 2 1 --autoplay=2
expect 2 1 --windowed 100
expect 2 1 --headless --screenshot x.png

expect 0 0 --headless --frames 120 --data-dir "$work/d" --report "$work/r.json"
grep -q '"frames": 120' "$work/r.json" || { echo "FAIL: report lacks \"frames\": 120"; fail=1; }
for key in startupMs mean p50 p99 max; do
  grep -q "\"$key\"" "$work/r.json" || { echo "FAIL: report lacks $key"; fail=1; }
done

printf '{"objects": [ {"name": "a",} ]}' >"$work/syntax.json"
printf '{"objects": [{"name": "a", "components": {"Nope": {}}}]}' >"$work/type.json"
printf '{"objects": [{"name": "a", "components": {"Camera": {"nope": 1}}}]}' >"$work/field.json"
printf '{"objects": [{"name": "a", "components": {"AnimationTrack": {"target": "@/Missing"}}}]}' \
  >"$work/ref.json"
for f in syntax type field ref; do
  expect 2 1 --headless --frames 1 --data-dir "$work/d" --scene "$work/$f.json"
  grep -q "$work/$f.json: /" "$work/err" || { echo "FAIL: $f: no file and path"; cat "$work/err"; fail=1; }
done
expect 2 1 --headless --frames 1 --data-dir "$work/d" --scene "$work/missing.json"
# A scene that parses but that the game cannot play is refused at load, not logged in play.
scene=${TALLORDER_ASSETS:-assets}/scenes/game.json
sed 's/"name": "MenuCoin"/"name": "Coins"/' "$scene" >"$work/nocoin.json"
sed '/"box": "\$Box",/d' "$scene" >"$work/nobox.json"
for f in nocoin nobox; do
  expect 2 1 --headless --frames 1 --data-dir "$work/d" --scene "$work/$f.json"
  grep -q "$work/$f.json: /" "$work/err" || { echo "FAIL: $f: no file and place"; cat "$work/err"; fail=1; }
done
# A pipe would block the game and a folder is no scene; each is one line naming what it is.
mkfifo "$work/fifo"
expect 2 1 --headless --frames 1 --data-dir "$work/d" --scene "$work/fifo"
grep -q "$work/fifo: not a regular file" "$work/err" || { echo "FAIL: fifo: $(cat "$work/err")"; fail=1; }
expect 2 1 --headless --frames 1 --data-dir "$work/d" --scene "$work"
grep -q "$work: is a folder" "$work/err" || { echo "FAIL: folder: $(cat "$work/err")"; fail=1; }
# Nobody plays the rounds of a run without the built-in player, so it would never end.
expect 2 1 --headless --rounds 1 --data-dir "$work/d"
grep -q -- "--rounds needs --autoplay" "$work/err" || { echo "FAIL: --rounds: $(cat "$work/err")"; fail=1; }

# Outputs are written whole or not at all, and never over what the game keeps.
errors() { grep -vc '^tallorder: \(info\|debug\|warning\):' "$work/err"; }
"$bin" --headless --frames 5 --data-dir "$work/d" --report - >/dev/full 2>"$work/err"
got=$?
if [[ $got -ne 1 || $(errors) -ne 1 ]]; then
  echo "FAIL: --report - on a full standard output -> exit $got (want 1), want one error line:"
  cat "$work/err"; fail=1
fi
cp "$work/d/settings.db" "$work/settings.before"
expect 2 1 --headless --frames 5 --data-dir "$work/d" --report "$work/d/settings.db"
cmp -s "$work/d/settings.db" "$work/settings.before" || { echo "FAIL: --report wrote over settings.db"; fail=1; }
expect 2 1 --headless --frames 5 --data-dir "$work/d" --report "$work"
expect 1 1 --headless --frames 5 --data-dir "$work/d" --report "$work/no/such/folder/r.json"

# A record of a run's taps: refused in one line when damaged or aimed at the game's own files;
# played again at other frame rates, its rounds come out the same.
expect 2 1 --headless --frames 5 --data-dir "$work/d" --record "$work/d/settings.db"
cmp -s "$work/d/settings.db" "$work/settings.before" || { echo "FAIL: --record wrote over settings.db"; fail=1; }
expect 2 1 --headless --data-dir "$work/d" --replay "$work/missing.replay"
printf 'tallorder replay 1\nseed 5\nads instant\ndt 0.02\nend 3\nkey 4\n' >"$work/bad.replay"
expect 2 1 --headless --data-dir "$work/d" --replay "$work/bad.replay"
expect 2 1 --headless --data-dir "$work/d" --replay "$work/bad.replay" --autoplay
rm -rf "$work/rec" "$work/play30" "$work/play120"
expect 0 0 --headless --autoplay --rounds 2 --seed 4 --ads instant --data-dir "$work/rec" \
  --record "$work/run.replay" --report "$work/rec.json"
expect 0 0 --headless --dt 0.0333333 --data-dir "$work/play30" --replay "$work/run.replay" \
  --report "$work/play30.json"
expect 0 0 --headless --dt 0.0083333 --data-dir "$work/play120" --replay "$work/run.replay" \
  --report "$work/play120.json"
python3 - "$work" <<'PY' || fail=1
import json, sys
work = sys.argv[1]
rounds = {n: json.load(open(f"{work}/{n}.json"))["rounds"] for n in ("rec", "play30", "play120")}
if len(rounds["rec"]) != 2:
    sys.exit(f"FAIL: the recorded run closed {len(rounds['rec'])} rounds, want 2")
for n in ("play30", "play120"):
    if rounds[n] != rounds["rec"]:
        sys.exit(f"FAIL: {n} replayed {rounds[n]}, recorded {rounds['rec']}")
PY

# Output asked for and lost is a failure whichever way the stream is broken, and a closed
# standard output is no free number for the next file the game opens (the settings lock).
lost() {
  local what=$1 got=$2
  if [[ $got -ne 1 || $(errors) -ne 1 ]]; then
    echo "FAIL: $what -> exit $got (want 1), want one error line:"; cat "$work/err"; fail=1
  fi
}
"$bin" --version >/dev/full 2>"$work/err"; lost "--version on a full standard output" $?
"$bin" --help >&- 2>"$work/err"; lost "--help with standard output closed" $?
"$bin" --headless --frames 5 --data-dir "$work/closed" --report - >&- 2>"$work/err"
lost "--report - with standard output closed" $?
grep -q '"frames"' "$work/closed/settings.lock" 2>/dev/null &&
  { echo "FAIL: the report went into the settings lock"; fail=1; }

# A signal that asks a run to stop ends it as a clean quit: saved, reported, exit 0. The run
# is started with the signals' default actions (a background job would ignore SIGINT).
# stopped_by SIG ARGS...: sends SIG once the run has opened its data folder
stopped_by() {
  local sig=$1; shift
  rm -rf "$work/sig" "$work/sig.json"
  env --default-signal=INT,HUP "$bin" "$@" --autoplay --data-dir "$work/sig" \
    --report "$work/sig.json" >/dev/null 2>"$work/err" &
  local pid=$! i=0
  while [[ ! -e "$work/sig/settings.db" ]] && ((i++ < 300)); do sleep 0.1; done
  sleep 0.5
  kill "-$sig" "$pid"
  wait "$pid"
  local got=$?
  if [[ $got -ne 0 || $(errors) -ne 0 ]] || ! grep -q '"frames"' "$work/sig.json" 2>/dev/null ||
    ! grep -q "stopping on signal" "$work/err"; then
    echo "FAIL: SIG$sig to tallorder $* -> exit $got (want 0, a report, no error line):"
    cat "$work/err"; fail=1
  fi
}
for sig in TERM INT HUP; do stopped_by "$sig" --headless; done
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
if "$bin" --frames 2 --data-dir "$work/d" --screenshot "$work/shot.png" 2>"$work/err"; then
  cp "$work/shot.png" "$work/shot.before"
  # A file size limit stands in for a full disk: the write fails part way.
  ( trap '' XFSZ; ulimit -f 24; exec "$bin" --frames 2 --data-dir "$work/d" --screenshot "$work/shot.png" ) \
    >/dev/null 2>"$work/err"
  got=$?
  if [[ $got -ne 1 || $(errors) -ne 1 ]]; then
    echo "FAIL: screenshot past the file size limit -> exit $got (want 1), want one error line:"
    cat "$work/err"; fail=1
  fi
  cmp -s "$work/shot.png" "$work/shot.before" || { echo "FAIL: a failed screenshot replaced the old one"; fail=1; }
  ls "$work"/shot.png.tmp* >/dev/null 2>&1 && { echo "FAIL: a failed screenshot left its temporary file"; fail=1; }
  # A window is no different: closing the terminal it was started from is a clean quit too.
  stopped_by HUP
else
  echo "note: no GL context here, screenshot writes not checked: $(head -1 "$work/err")"
fi

exit $fail
