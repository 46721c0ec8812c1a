#!/usr/bin/env bash
# The data folder from the outside: one run owns it at a time, links in it are refused, and
# without a per-user folder the game says so instead of saving into the current folder.
# Usage: data_folder.sh BIN [PART...]; parts: shared typed links (all when none is named). Each
# part is a test of its own in CTest, so that they share the cores.
set -u
bin=$(realpath "$1")
shift
[[ $# -gt 0 ]] || set -- shared typed links
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

problem() { echo "FAIL: $*"; fail=1; }
# Lines on stderr that are not the game's informational chatter.
error_lines() { grep -vc '^tallorder: \(info\|debug\|warning\):' "$1"; }

part_shared() {
# A second run on a folder in use refuses in one line, and the first run's progress is whole.
d=$work/shared
"$bin" --headless --autoplay --rounds 30 --ads instant --data-dir "$d" --report "$work/a.json" \
  2>"$work/a.err" &
first=$!
# The settings file appears only once the first run holds the folder.
for _ in $(seq 600); do [[ -e $d/settings.db ]] && break; sleep 0.05; done
"$bin" --headless --autoplay --rounds 30 --ads instant --data-dir "$d" 2>"$work/b.err"
code=$?
[[ $code -eq 2 ]] || problem "second run on a folder in use exited $code, want 2"
[[ $(wc -l <"$work/b.err") -eq 1 ]] || problem "second run said more than one line:"
grep -q "in use" "$work/b.err" || problem "second run did not say the folder is in use"
[[ $fail -eq 0 ]] || cat "$work/b.err"
wait $first || { problem "first run exited $?"; cat "$work/a.err"; }
sqlite3 "$d/settings.db" 'select key, value from settings' >"$work/a.db" || fail=1
python3 - "$work" <<'PY' || fail=1
import json, sys
work = sys.argv[1]
rounds = json.load(open(f"{work}/a.json"))["rounds"]
db = dict(line.rstrip("\n").split("|", 1) for line in open(f"{work}/a.db"))
want = {"timesPlayed": len(rounds), "jumps": sum(r["jumps"] for r in rounds),
        "lifetimeCredits": sum(r["credits"] for r in rounds)}
bad = [f"{k}: saved {db.get(k)}, the run played {v}" for k, v in want.items() if db.get(k) != str(v)]
for line in bad:
    print("FAIL: first run's progress:", line)
sys.exit(1 if bad else 0)
PY
# What the game saved fits its own key table: the next start finds nothing to mend.
"$bin" --headless --frames 1 --data-dir "$d" 2>"$work/again.err" || problem "restart exited $?"
if grep -q 'warning:' "$work/again.err"; then problem "restart on saved progress warned:"; cat "$work/again.err"; fi
}

part_typed() {
# A statistic of the wrong type is not a fresh start: one that converts exactly is converted with
# a warning and saved back as an integer; one that converts no way is damage, and the last-good
# copy comes back in its place instead of being overwritten by a reset.
d=$work/typed
saved() {  # saved FILE KEY: "type value" of the key in that file
  sqlite3 "$1" "select typeof(value) || ' ' || value from settings where key = '$2'"
}
play() {  # play ROUNDS NAME
  "$bin" --headless --autoplay --rounds "$1" --ads instant --data-dir "$d" 2>"$work/$2.err" ||
    { problem "$2: run exited $?"; cat "$work/$2.err"; }
}
play 3 typed-start
sqlite3 "$d/settings.db" "update settings set value = '3' where key = 'timesPlayed'"
play 1 typed-text
[[ $(saved "$d/settings.db" timesPlayed) == "integer 4" ]] ||
  problem "timesPlayed saved as the text '3': now $(saved "$d/settings.db" timesPlayed), want integer 4"
[[ $(grep -c 'warning: .*converted' "$work/typed-text.err") -eq 1 ]] ||
  { problem "a converted value did not give one warning"; cat "$work/typed-text.err"; }
sqlite3 "$d/settings.db" "update settings set value = x'00ff' where key = 'timesPlayed'"
play 1 typed-blob
[[ $(saved "$d/settings.db" timesPlayed) == "integer 5" ]] ||
  problem "timesPlayed saved as a blob: now $(saved "$d/settings.db" timesPlayed), want integer 5"
[[ $(saved "$d/settings.db.last-good" timesPlayed) == "integer 5" ]] ||
  problem "last-good copy holds timesPlayed $(saved "$d/settings.db.last-good" timesPlayed)"
compgen -G "$d/settings.db.broken-*" >/dev/null || problem "the damaged file was not kept aside"
}

part_links() {
# A settings file that is a link: one line, a non-zero exit, and the link's target untouched.
d=$work/linked
mkdir -p "$d"
printf 'not yours' >"$work/target"
chmod 644 "$work/target"
ln -s "$work/target" "$d/settings.db"
"$bin" --headless --frames 1 --data-dir "$d" 2>"$work/link.err" && problem "a linked settings file was used"
[[ $(error_lines "$work/link.err") -eq 1 ]] || { problem "linked settings file: not one line"; cat "$work/link.err"; }
[[ $(stat -c %a "$work/target") == 644 && $(cat "$work/target") == "not yours" ]] ||
  problem "the linked file's target was changed"
[[ -L $d/settings.db ]] || problem "the link was moved or replaced"

# No per-user folder at all: refuse in one line and leave the current folder alone.
mkdir "$work/cwd"
(cd "$work/cwd" && env -u HOME -u XDG_DATA_HOME "$bin" --headless --frames 1 2>"$work/home.err") &&
  problem "a run without a data folder went ahead"
[[ $(error_lines "$work/home.err") -eq 1 ]] || { problem "no data folder: not one line"; cat "$work/home.err"; }
[[ -z $(ls -A "$work/cwd") ]] || problem "a run without a data folder wrote into the current folder"
}

for part in "$@"; do
  case $part in
    shared | typed | links) "part_$part" ;;
    *) echo "data_folder.sh: no part $part" >&2; exit 2 ;;
  esac
done
exit $fail
