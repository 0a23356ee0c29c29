#!/usr/bin/env bash
# Sets up, builds (release preset) and runs the program's main job on a sample store of this
# week: the race-day schedule, set 3 (everything a race-day user needs) and the real-time race
# data and the old real-time odds files of the week's first race day, into demo/output; the
# legacy page's preset 1 as LZH archives; then the week database and the race card of the custom
# output (demo/output/denma.csv and denma.xlsx).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target ostravel-cli jvgen ostravel

demo=$PWD/demo
jvgen=build/release/tools/jvgen/jvgen
cli=(build/release/src/cli/ostravel-cli --home "$demo/home" --store "$demo/store" --yes)

# A fresh program folder each time, so the set starts from its default from-times.
rm -rf "$demo/store" "$demo/output" "$demo/home"
"$jvgen" --out "$demo/store"
"${cli[@]}" settings set FOLDER.OutDir0 "$demo/output"
"${cli[@]}" schedule update
"${cli[@]}" schedule show | tee "$demo/schedule.txt"
"${cli[@]}" set 3

# The week's first race day follows its switch date.
switch_date=$(sed -n 's/^切替基準日: //p' "$demo/schedule.txt")
first_day=$(sed -n 's/^1: \([0-9]*\)年 \([0-9]*\)月 \([0-9]*\)日.*/20\1\2\3/p' "$demo/schedule.txt")
if [ -n "$first_day" ]; then
  "${cli[@]}" individual-realtime --dataspec 0B12 --date "$first_day"
  # The day's odds and payouts as the old ".rtd" files.
  "${cli[@]}" realtime --day 1 --old --odds --series1 --series2 --all-courses --races 1-12 --payouts
fi

# The legacy page: preset 1 stored with the week's race cards, jockeys, trainers, results, special
# registrations and annual schedule, then run on every race day with LZH packing on.
if [ -n "$first_day" ]; then
  "${cli[@]}" settings set LEGACY.LegLzhOut 1
  "${cli[@]}" legacy preset store 1 --name 今週 --all-days \
    --boxes card,jockeys,trainers,results,special,special-horses,schedule
  # Early in the week (before the results are out) a step finds nothing and the run ends with 9;
  # the archives written until then stay.
  "${cli[@]}" legacy run --preset 1 | tee "$demo/legacy.txt" || true
  echo "Legacy archives:"
  ls "$demo/output" | grep -i '\.lzh$' || echo "(none)"
fi

# The custom output: the week database, then the DENMA template's race card as CSV and as an
# Excel workbook (exit 6 when the week has no race card yet).
"${cli[@]}" custom update
"${cli[@]}" custom new denma --template DENMA
"${cli[@]}" custom show denma --csv "$demo/output/denma.csv" --xlsx "$demo/output/denma.xlsx" ||
  [ $? -eq 6 ]

echo
echo "Sample store : $demo/store (week switched on $switch_date)"
echo "Output       : $demo/output"
ls "$demo/output"
echo
echo "Open the window on the same data: build/release/src/gui/ostravel --home $demo/home --store $demo/store"
