#!/usr/bin/env bash
# What scripts/run builds in a fresh tree: the program, its libraries and files and the sensor emulator, no test
# program and no benchmark. Reads the targets from scripts/run and asks ninja for every command they need.
#   runbuild_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=${1:?"usage: runbuild_test.sh SOURCE_DIR BUILD_DIR"}
build=${2:?"usage: runbuild_test.sh SOURCE_DIR BUILD_DIR"}
targets=$(sed -n 's/.*KAVRIN_BUILD_TARGETS="\([^"]*\)".*/\1/p' "$source_dir/scripts/run")
[ -n "$targets" ] || { echo "scripts/run names no targets to build" >&2; exit 1; }
# shellcheck disable=SC2086 # the targets are separate words
commands=$(ninja -C "$build" -t commands $targets)
all=$(ninja -C "$build" -t commands | wc -l)
failed=0
for program in bin/Kavrin bin/kavrin-sensor-emulator bin/resource/translations/translator_en.qm; do
  if ! grep -qF -- "$program" <<<"$commands"; then
    echo "scripts/run does not build $program" >&2
    failed=1
  fi
done
extra=$(grep -oE -- "-o bin/[^ ]*(_test|_benchmark|_fuzz)\b" <<<"$commands" || true)
if [ -n "$extra" ]; then
  echo "scripts/run builds test or benchmark programs:" >&2
  echo "$extra" >&2
  failed=1
fi
strays=$(grep -oE "(tests|benchmarks|fuzz)/[^ ]+\.cpp" <<<"$commands" | grep -v "^tests/support/emulator/" | sort -u || true)
if [ -n "$strays" ]; then
  echo "scripts/run compiles test sources beyond the emulator:" >&2
  echo "$strays" >&2
  failed=1
fi
echo "scripts/run: $(wc -l <<<"$commands") of $all build commands"
exit "$failed"
