#!/usr/bin/env bash
# Whole runs of the built-in player: the report and the saved progress must agree, a seeded
# run must repeat, and a perfect player must not lose.
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

run() {  # run NAME ARGS...
  local name=$1; shift
  if ! "$bin" --headless --ads instant --data-dir "$work/$name" --report "$work/$name.json" "$@" \
      2>"$work/$name.err"; then
    echo "FAIL: $name: tallorder $* exited $?"; cat "$work/$name.err"; fail=1
  fi
}

# The game reads the local date when it starts; a run across midnight may see either day.
day_before=$(date +%m/%d/%Y)
run a --autoplay --rounds 20 --seed 7
run b --autoplay --rounds 20 --seed 7
run perfect --autoplay=1 --frames 36000 --seed 3
# A weak player mostly skips the offer, so forced videos come due.
run weak --autoplay=0.2 --rounds 10 --seed 11

for name in a weak; do
  sqlite3 "$work/$name/settings.db" 'select key, typeof(value), value from settings' \
    >"$work/$name.db" || fail=1
done
python3 - "$work" "$day_before" "$(date +%m/%d/%Y)" <<'PY' || fail=1
import json, sys
work, days = sys.argv[1], set(sys.argv[2:])
problems = []
def expect(what, got, want):
    if got != want:
        problems.append(f"{what}: got {got!r}, want {want!r}")

def agrees(name, count):
    """The saved progress of run `name` is the sum of its reported rounds."""
    rounds = json.load(open(f"{work}/{name}.json"))["rounds"]
    db = {}
    for line in open(f"{work}/{name}.db"):
        key, kind, value = line.rstrip("\n").split("|", 2)
        db[key] = (kind, value)
    expect(f"{name}: closed rounds", len(rounds), count)
    ints = {k: int(v) for k, (t, v) in db.items() if t == "integer"}
    expect(f"{name}: timesPlayed", ints.get("timesPlayed"), count)
    expect(f"{name}: highscore", ints.get("highscore"), max(r["score"] for r in rounds))
    for key, field in (("jumps", "jumps"), ("perfectJumps", "perfectJumps"),
                       ("lifetimeCredits", "credits")):
        expect(f"{name}: {key}", ints.get(key), sum(r[field] for r in rounds))
    expect(f"{name}: bestCombo", ints.get("bestCombo"), max(r["bestCombo"] for r in rounds))
    expect(f"{name}: highestStack", ints.get("highestStack"), max(r["stack"] for r in rounds))
    expect(f"{name}: credits", ints.get("credits"), min(99999, sum(r["credits"] for r in rounds)))
    # Every continue watched a rewarded video; every forced video but one asked for by the
    # last round was answered before a later round saved the count.
    forced = sum(r["forcedAd"] for r in rounds[:-1])
    expect(f"{name}: timesWatchedAd", ints.get("timesWatchedAd"),
           sum(r["continued"] for r in rounds) + forced)
    expect(f"{name}: consequentDays", ints.get("consequentDays"), 1)
    kind, day = db.get("previousDay", (None, None))
    expect(f"{name}: previousDay type", kind, "text")
    if day not in days:
        problems.append(f"{name}: previousDay {day!r} is not today ({sorted(days)})")
    # Forced videos: every fifth round closed without a continue; a continue restarts the count.
    left = 5
    for i, r in enumerate(rounds):
        if r["continued"]:
            left, due = 5, False
        else:
            left -= 1
            due = left <= 0
            if due:
                left = 5
        expect(f"{name}: round {i + 1} forcedAd", r["forcedAd"], due)
    return rounds

rounds = agrees("a", 20)
expect("same rounds on the same seed", json.load(open(f"{work}/b.json"))["rounds"], rounds)
weak = agrees("weak", 10)
if not any(r["forcedAd"] for r in weak):
    problems.append("the weak player's run asked for no forced video")
p = json.load(open(f"{work}/perfect.json"))
expect("rounds closed by a perfect player", len(p["rounds"]), 0)
cur = p["current"] or {}
if cur.get("stack", 0) < 300:
    problems.append(f"perfect player's stack {cur.get('stack')} is below 300")
if 2 * cur.get("perfectJumps", 0) < cur.get("stack", 0):
    problems.append(f"perfect player landed {cur.get('perfectJumps')} of {cur.get('stack')} perfectly")
for line in problems:
    print("FAIL:", line)
sys.exit(1 if problems else 0)
PY
exit $fail
