#!/usr/bin/env bash
# Whole runs of the built-in player: the report and the saved progress must agree, a seeded
# run must repeat, and a perfect player must not lose.
# Usage: rounds.sh BIN [PART...]; parts: seeded perfect weak shop (all when none is named). Each
# part is a test of its own in CTest, so that the runs share the cores.
set -u
bin=$1
shift
[[ $# -gt 0 ]] || set -- seeded perfect weak shop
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
for part in "$@"; do
  case $part in
    seeded) run a --autoplay --rounds 20 --seed 7; run b --autoplay --rounds 20 --seed 7 ;;
    perfect) run perfect --autoplay=1 --frames 36000 --seed 3 ;;
    # A weak player mostly skips the offer, so forced videos come due.
    weak) run weak --autoplay=0.2 --rounds 10 --seed 11 ;;
    # Between rounds the player goes shopping on the skin list now and then.
    shop) run shop --autoplay --rounds 40 --seed 5 ;;
    *) echo "rounds.sh: no part $part" >&2; exit 2 ;;
  esac
done
[[ $fail -eq 0 ]] || exit 1

python3 - "$work" "$(dirname "$0")/../../scripts" "$day_before" "$(date +%m/%d/%Y)" "$@" <<'PY' || fail=1
import json, sys
work, scripts, parts = sys.argv[1], sys.argv[2], set(sys.argv[5:])
days = set(sys.argv[3:5])
sys.path.insert(0, scripts)
from progress_agrees import disagreements, saved_values
problems = []
def expect(what, got, want):
    if got != want:
        problems.append(f"{what}: got {got!r}, want {want!r}")

def agrees(name, count):
    """The saved progress of run `name` is the sum of its reported rounds."""
    report = json.load(open(f"{work}/{name}.json"))
    problems.extend(disagreements(name, report, saved_values(f"{work}/{name}/settings.db"),
                                  count, days))
    return report["rounds"]

if "seeded" in parts:
    rounds = agrees("a", 20)
    expect("same rounds on the same seed", json.load(open(f"{work}/b.json"))["rounds"], rounds)
if "weak" in parts:
    weak = agrees("weak", 10)
    if not any(r["forcedAd"] for r in weak):
        problems.append("the weak player's run asked for no forced video")
if "shop" in parts:
    shop = json.load(open(f"{work}/shop.json"))
    agrees("shop", 40)
    if len(shop["skinsOwned"]) < 2 or shop["spentOnSkins"] <= 0:
        problems.append(f"the shopping run bought no skin: {shop['skinsOwned']}")
if "perfect" in parts:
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
