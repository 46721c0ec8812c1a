#!/usr/bin/env bash
# Seeds for the settings-store fuzz target, made from one real settings file: the file as the game
# saved it, and the same file damaged in every way a player's folder has been seen to be (planted
# schema objects, bad rows of each kind, another shape, broken bytes).
# Usage: fuzz/settings_seeds.sh SETTINGS_DB OUTDIR
set -euo pipefail
db=$1
out=$2
mkdir -p "$out"
cp "$db" "$out/saved.db"
: >"$out/empty"

# variant NAME SQL: the saved file with SQL run on it.
variant() {
  cp "$db" "$out/$1.db"
  sqlite3 "$out/$1.db" "$2" >/dev/null
}
variant trigger "create trigger t after update on settings begin delete from settings where key <> new.key; end"
variant insert-trigger "create trigger t after insert on settings begin update settings set value = 0; end"
variant view "create view v as select key from settings"
variant index "create index i on settings(value)"
variant extra-table "create table extra(x); insert into extra values(1)"
variant no-table "drop table settings; create table scores(name, points)"
variant other-shape "drop table settings; create table settings(name text primary key, val)"
variant check "drop table settings; create table settings(key text primary key not null, value not null check(value <> 0))"
variant wal "pragma journal_mode=wal"
n=0
for bad in "MusicEnabled 2" "SoundEnabled -1" "credits -50" "skin 99" "skin 'three'" \
  "previousDay 20270101" "previousDay x'0001'" "timesPlayed '20 '" "timesPlayed 20.5" \
  "highscore 4294967296" "jumps x'00ff'" "5 99" "5 'owned'" "consequentDays -3" "landedOnce 7" \
  "previousDay '12/31/2999'" "previousDay '02/30/2026'"; do
  read -r key value <<<"$bad"
  variant "row$((n += 1))" "insert or replace into settings values('$key', $value)"
done
variant all-bad "update settings set value = x'ff'"

# Broken bytes: cut short, a damaged header, the table's page overwritten.
size=$(stat -c %s "$db")
head -c $((size / 2)) "$db" >"$out/truncated.db"
head -c 100 "$db" >"$out/header-only.db"
{ printf 'Not a database!!'; tail -c +17 "$db"; } >"$out/bad-magic.db"
python3 - "$db" "$out" <<'PY'
import sys
db, out = sys.argv[1], sys.argv[2]
data = bytearray(open(db, "rb").read())
page = int.from_bytes(data[16:18], "big") or 65536
w = bytearray(data); w[18] = 3                       # a write version from no release
open(f"{out}/write-version.db", "wb").write(w)
f = bytearray(data); f[44:48] = (0xfeffffff).to_bytes(4, "big")  # a schema format from no version
open(f"{out}/schema-format.db", "wb").write(f)
if len(data) >= 2 * page:
    p = bytearray(data); p[page:2 * page] = bytes((i * 37) & 0xff for i in range(page))
    open(f"{out}/page-overwritten.db", "wb").write(p)
at = data.find(b"highscore", page)
if at >= 0:
    k = bytearray(data); k[at] = ord("H")             # a key that no longer matches its index
    open(f"{out}/key-off-index.db", "wb").write(k)
PY
