#!/usr/bin/env bash
# The shader check fails on broken shaders, names each of them, and passes over the good one.
set -uo pipefail
check=$1
fixtures=$(dirname "$0")
out=$("$check" "$fixtures" 2>&1)
rc=$?
echo "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ $rc -eq 1 ]] || fail "shader-check exited $rc, not 1"
grep -q "cannot convert from .* int. to .* float" <<<"$out" || fail "int to float not reported"
grep -q "kNoPrecisionFragmentShader" <<<"$out" && grep -q "default precision" <<<"$out" || fail "missing precision not reported"
grep -q 'kGoodVertexShader' <<<"$out" && fail "the good shader was reported"
echo "rejects: both broken shaders refused"
