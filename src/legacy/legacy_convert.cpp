#include "legacy/legacy_convert.h"

#include "legacy/card_writer.h"
#include "legacy/horse_writer.h"
#include "legacy/results_writer.h"
#include "run/run_context.h"
#include "util/fixed_width.h"
#include "util/result_codes.h"

#include <functional>
#include <vector>

namespace {

struct Step {
  std::string headline;
  std::function<int()> load;
  std::function<int()> convert;
  std::function<void()> logCounts;
};

std::string Count(std::int32_t n) { return std::to_string(n) + "件"; }

std::string DayOfMonth(const std::string& date) { return std::string(CutField(date, 7, 2)); }

Step StepOf(TLegacy& legacy, const LegacyConvertOrder& order) {
  RunContext& run = legacy.run();
  const std::string& date = order.date;
  switch (order.kind) {
    case LegacyConvertKind::Card:
      return {"> 出馬表 変換処理 （" + DayOfMonth(date) + "日分）",
              [&] { return LoadCardSources(legacy, date, order.mode); },
              [&] { return ConvertCard(legacy, date, order.mode); },
              [&] {
                run.AddLog("> 出馬表出力 = " + Count(legacy.CardCount), 1, 0);
                if (run.config().LegDenmaType == 0) {
                  run.AddLog("> 競走馬出力 = " + Count(legacy.HorseCount), 0, 0);
                }
              }};
    case LegacyConvertKind::FirstRun:
      return {"> 競走馬 変換処理 （" + DayOfMonth(date) + "日分）",
              [&] { return LoadFirstRunSources(legacy, date); },
              [&] { return ConvertFirstRunHorses(legacy, date); },
              [&] { run.AddLog("> 競走馬（中央初出走）出力 = " + Count(legacy.HorseCount), 0, 0); }};
    case LegacyConvertKind::SpecialHorses:
      return {"> 競走馬（特別登録馬）変換処理", [&] { return LoadSpecialHorseSources(legacy); },
              [&] { return ConvertSpecialHorses(legacy, date); },
              [&] { run.AddLog("> 競走馬（特別登録）出力 = " + Count(legacy.HorseCount), 0, 0); }};
    case LegacyConvertKind::Results:
      return {order.past ? "> 変換処理" : "> 成績 変換処理",
              [&] { return LoadResultSources(legacy, order.resultsOnly, !order.past, order.mode); },
              // The loader keeps the latest record of each race and runner in both flavours.
              [&] { return ConvertResults(legacy, order.resultsOnly, !order.past, order.mode); },
              [&] { run.AddLog("> 成績出力 = " + Count(legacy.ResultCount), 1, 0); }};
  }
  return {};
}

std::vector<int> FoldersOf(const LegacyConvertOrder& order) {
  switch (order.kind) {
    case LegacyConvertKind::Card:
    case LegacyConvertKind::Results: {
      const bool card = order.kind == LegacyConvertKind::Card;
      std::vector<int> slots;
      if (order.mode & kModeOld) slots.push_back(card ? kSlotCard : kSlotResults);
      if (order.mode & kModeOldOld) slots.push_back(card ? kSlotOldOldCard : kSlotOldOldResults);
      return slots;
    }
    case LegacyConvertKind::FirstRun:
      return {kSlotFirstRun};
    case LegacyConvertKind::SpecialHorses:
      return {kSlotSpecialHorses};
  }
  return {};
}

}  // namespace

int EnsureLegacyConvertFolders(TLegacy& legacy, const LegacyConvertOrder& order) {
  for (int slot : FoldersOf(order)) {
    if (legacy.run().EnsureOutDir(slot) != kResultOk) return kResultFailed;
  }
  return kResultOk;
}

int RunLegacyConvert(TLegacy& legacy, const LegacyConvertOrder& order) {
  RunContext& run = legacy.run();
  const auto start = run.Now();
  Step step = StepOf(legacy, order);
  run.AddLog(step.headline, 1, 0);
  int result = kResultFailed;
  if (step.load() != kResultOk) {
    run.AddLog("> データ = NG", 1, 0);
  } else {
    run.AddLog("> データ = OK", 1, 0);
    result = step.convert();
    step.logCounts();
  }
  run.Figures().ConvertTime += run.Now() - start;
  return result;
}
