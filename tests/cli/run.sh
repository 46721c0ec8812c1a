#!/usr/bin/env bash
# Runs the game binary the way a person would and checks exit codes and error lines.
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

# expect CODE LINES ARGS...: exit code and number of stderr lines
expect() {
  local code=$1 lines=$2; shift 2
  "$bin" "$@" >"$work/out" 2>"$work/err"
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

exit $fail
