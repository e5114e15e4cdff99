#!/usr/bin/env bash
# scripts/bench over a stand-in of the main window's benchmark whose first run fails: the failed repetition is shown
# with its message beside the median of the others, and the failure ends nothing else.
#   bench_test.sh SOURCE_DIR PROBE
set -euo pipefail
source_dir=${1:?"usage: bench_test.sh SOURCE_DIR PROBE"}
probe=${2:?"usage: bench_test.sh SOURCE_DIR PROBE"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"
ln -s "$probe" "$work/bin/app_mainwindow_benchmark"
rc=0
table=$(KAVRIN_BUILD_DIR="$work" KAVRIN_PROBE_RUNS="$work/runs" KAVRIN_BENCH_REPETITIONS=3 \
  bash "$source_dir/scripts/bench" 'BM_MainWindowResults/' 2>&1) || rc=$?
echo "$table"
failed=0
if [ "$rc" -eq 0 ]; then
  echo "a failed repetition must make scripts/bench exit non-zero" >&2
  failed=1
fi
if grep -q 'signal 11' <<<"$table"; then
  echo "the benchmark program ended by a segmentation fault" >&2
  failed=1
fi
if ! grep -q 'error .*ended by signal 13 (Broken pipe)' <<<"$table"; then
  echo "the failed repetition is not shown with its message" >&2
  failed=1
fi
# The other two repetitions report 1.1 and 1.2: their median.
if ! grep -qE '^main window 1366x768, 1.3 MP 20/s, 2 tools: CPU / plain reader +5000.0 ms +1\.15 +1\.30 +yes$' <<<"$table"; then
  echo "the row does not show the median of the repetitions that ran" >&2
  failed=1
fi
exit "$failed"
