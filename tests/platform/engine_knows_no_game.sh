#!/usr/bin/env bash
# The engine (src/platform) must not know the game. The words that would show it are taken from
# the game itself, so the list follows the game as it grows: the classes the game's folders
# declare in their headers (its component types among them), its settings keys, the names of
# the sounds, textures and skins it uses, and a few words that are the game's alone.
# Usage: engine_knows_no_game.sh SOURCE_ROOT [--list]  (--list: print the words and stop)
set -u
root=${1:?usage: $0 SOURCE_ROOT}
cd "$root" || exit 2
game_dirs=(src/data src/game src/round src/play src/menu src/fx src/look src/audio src/autoplay)
engine=src/platform

# Identifiers: matched whole and with their case, as code and resource paths spell them. A
# resource whose name is a plain word ("particle") counts in its path form only
# ("Textures/particle"), so that the engine may still speak of particles.
classes=$(find "${game_dirs[@]}" -name '*.h' -exec cat {} + |
  sed -nE 's/^(class|struct) ([A-Z][A-Za-z0-9_]*)( final)?( *:.*| *\{.*|)$/\2/p' | sort -u)
# The settings rows of the catalogue: X(Credits, "credits", ...).
keys=$(grep -oE 'X\([A-Za-z]+, "[A-Za-z][A-Za-z0-9_]*"' src/data/SettingsCatalog.h |
  sed -E 's/.*"(.*)"/\1/' | sort -u)
resources=$( {
  grep -rhoE '"(Sounds|Textures)/[A-Za-z0-9_]+"' assets/scenes/game.json "${game_dirs[@]}"
  grep -rhoE '"(sound|c)_[A-Za-z0-9_]+"' "${game_dirs[@]}"
  grep -hoE '"[a-z][a-z0-9_]*"' src/data/SkinCatalog.h
  # The catalogues' rows: X(Jump, "jump5") for sounds and music, X(Coin, "coin") for textures.
  grep -hoE 'X\([A-Za-z0-9]+, "[a-z0-9_]+"\)' src/data/SoundCatalog.h src/data/MusicCatalog.h |
    sed -E 's/.*"(.*)".*/"Sounds\/\1"/'
  grep -hoE 'X\([A-Za-z0-9]+, "[a-z0-9_]+"\)' src/data/TextureCatalog.h |
    sed -E 's/.*"(.*)".*/"Textures\/\1"/'
} | tr -d '"' | sed -E 's#^[A-Za-z]+/([a-z]*[0-9_][a-z0-9_]*)$#\1#' | sort -u)
# The game's own words: matched whole, in any case. Its name is matched inside identifiers too
# (TALLORDER_VERSION), and so is its build header, BuildConfig.h.
words=(character coin coins skin skins autoplay autoplayer rounds combo combos highscore)
names=("Tall Order" TallOrder tallorder "BuildConfig.h")

# A list that came out empty or short would pass everything: the extraction is checked too.
fail=0
count() { wc -w <<<"$1"; }
need() {  # need WHAT GOT MIN
  if (($2 < $3)); then echo "FAIL: only $2 $1 found (want at least $3): the extraction broke"; fail=1; fi
}
need "game classes" "$(count "$classes")" 40
need "settings keys" "$(count "$keys")" 15
need "resource names" "$(count "$resources")" 60
for must in Character Game Spawner TallOrderGame; do
  grep -qx "$must" <<<"$classes" || { echo "FAIL: class $must missing from the word list"; fail=1; }
done
for must in highscore MusicEnabled; do
  grep -qx "$must" <<<"$keys" || { echo "FAIL: key $must missing from the word list"; fail=1; }
done
for must in jump5 sound_combo1 c_ninja ui_play; do
  grep -qx "$must" <<<"$resources" || { echo "FAIL: resource $must missing from the word list"; fail=1; }
done

identifiers=$(printf '%s\n' $classes $keys $resources | sort -u)
if [[ ${2:-} == --list ]]; then
  printf '%s\n' $identifiers "${words[@]}" "${names[@]}"
  exit 0
fi
patterns=$(mktemp)
trap 'rm -f "$patterns"' EXIT
printf '%s\n' $identifiers >"$patterns"
# The matcher itself must see a planted word.
grep -qwFf "$patterns" <<<"x = new Spawner;" || { echo "FAIL: the matcher misses a planted class"; fail=1; }

hits=$(grep -rnwFf "$patterns" "$engine")
printf '%s\n' "${words[@]}" >"$patterns"
hits+=$'\n'$(grep -rnwiFf "$patterns" "$engine")
printf '%s\n' "${names[@]}" >"$patterns"
hits+=$'\n'$(grep -rniFf "$patterns" "$engine")
hits=$(sed '/^$/d' <<<"$hits" | sort -u)
if [[ -n $hits ]]; then
  echo "FAIL: the engine ($engine) uses the game's words:"
  echo "$hits"
  fail=1
fi
((fail)) || echo "ok: $engine uses none of $(count "$identifiers") game identifiers and $((${#words[@]} + ${#names[@]})) game words"
exit $fail
