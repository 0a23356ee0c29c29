/*
 * Turns a LegacyConvertOrder into a Step of a headline, a loader, a converter and a count logger,
 * and RunLegacyConvert calls them in that order, logging OK or NG between load and convert. StepOf
 * picks the callbacks per kind, while FoldersOf picks the output slots per kind and layout bits
 * for EnsureLegacyConvertFolders. The lambdas capture the TLegacy and the order by reference, so a
 * Step must not outlive either. A successful local-results conversion stores a new
 * LegChihoFromTime in the settings.
 */
#include "legacy/legacy_convert.h"

#include "legacy/card_writer.h"
#include "legacy/dereg_writer.h"
#include "legacy/horse_writer.h"
#include "legacy/local_results_writer.h"
#include "legacy/person_writer.h"
#include "legacy/results_writer.h"
#include "legacy/schedule_writer.h"
#include "legacy/special_writer.h"
#include "run/run_context.h"
#include "util/fixed_width.h"
#include "util/local_time.h"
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

// CutField counts from 1, so this takes characters 7 and 8: "yyyy0615" gives "15".
std::string DayOfMonth(const std::string& date) { return std::string(CutField(date, 7, 2)); }

// The count line of a step: "> " + what + "出力 = n件", after an empty line or none.
std::function<void()> CountLine(TLegacy& legacy, const std::string& what,
                                std::int32_t TLegacy::*count, std::uint8_t before) {
  // `what` is captured by value because the caller's string is a temporary. The count is read
  // through the member pointer when the lambda runs, after conversion, not when the step is built.
  // `before` is the empty-line count passed to AddLog.
  return [&legacy, what, count, before] {
    legacy.run().AddLog("> " + what + "出力 = " + Count(legacy.*count), before, 0);
  };
}

// Jockeys or trainers: this week's (RCVN) or, from the menu's run, every active one (DIFN).
Step PersonStep(TLegacy& legacy, const LegacyConvertOrder& order, const std::string& what,
                const char* recordType, std::int32_t TLegacy::*count,
                int (*convert)(TLegacy&, bool, int, const std::string&)) {
  // Builds the source name: recordType "KS" gives "DIFN_KS" for every active jockey, else
  // "RCVN_KS".
  const std::string source = std::string(order.allActive ? "DIFN_" : "RCVN_") + recordType;
  return {order.allActive ? "> 変換処理" : "> " + what + " 変換処理",
          [&legacy, &order, source] { return legacy.LoadPersons(source, order.allActive); },
          [&legacy, &order, convert] {
            // `order` is captured by reference, so its mode and date are read when the converter
            // runs.
            return convert(legacy, order.allActive, order.mode, order.date);
          },
          CountLine(legacy, what, count, 1)};
}

Step DeregisteredStep(TLegacy& legacy, const LegacyConvertOrder& order, const std::string& what,
                      DeregisteredKind kind, std::int32_t TLegacy::*count) {
  return {"> " + what + " 変換処理", [&legacy, kind] { return LoadDeregistered(legacy, kind); },
          [&legacy, &order, kind] { return ConvertDeregistered(legacy, kind, order.date); },
          CountLine(legacy, what, count, 0)};
}

// `date` and `run` are references into `order` and `legacy`, and the lambdas capture them by
// reference, so the returned step works only while both live.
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
                // The horse count belongs to race cards only with LegDenmaType 0, the setting
                // under which the race-card requests also ask for UM records.
                if (run.config().LegDenmaType == 0) {
                  run.AddLog("> 競走馬出力 = " + Count(legacy.HorseCount), 0, 0);
                }
              }};
    case LegacyConvertKind::FirstRun:
      return {"> 競走馬 変換処理 （" + DayOfMonth(date) + "日分）",
              [&] { return LoadFirstRunSources(legacy, date); },
              [&] { return ConvertFirstRunHorses(legacy, date); },
              CountLine(legacy, "競走馬（中央初出走）", &TLegacy::HorseCount, 0)};
    case LegacyConvertKind::SpecialHorses:
      return {"> 競走馬（特別登録馬）変換処理", [&] { return LoadSpecialHorseSources(legacy); },
              [&] { return ConvertSpecialHorses(legacy, date); },
              CountLine(legacy, "競走馬（特別登録）", &TLegacy::HorseCount, 0)};
    case LegacyConvertKind::Results:
      return {order.past ? "> 変換処理" : "> 成績 変換処理",
              [&] { return LoadResultSources(legacy, order.resultsOnly, !order.past, order.mode); },
              // The loader keeps the latest record of each race and runner in both flavours.
              [&] { return ConvertResults(legacy, order.resultsOnly, !order.past, order.mode); },
              CountLine(legacy, "成績", &TLegacy::ResultCount, 1)};
    case LegacyConvertKind::Jockeys:
      return PersonStep(legacy, order, "騎手", "KS", &TLegacy::JockeyCount, ConvertJockeys);
    case LegacyConvertKind::Trainers:
      return PersonStep(legacy, order, "調教師", "CH", &TLegacy::TrainerCount, ConvertTrainers);
    case LegacyConvertKind::LocalResults:
      return {"> 地方成績 変換処理", [&] { return LoadLocalSources(legacy); },
              [&] { return ConvertLocalResults(legacy); },
              CountLine(legacy, "地方成績", &TLegacy::LocalCount, 1)};
    case LegacyConvertKind::Schedule:
      // The schedule is keyed by order.year, not by order.date.
      return {"> 年間スケジュール 変換処理", [&] { return legacy.LoadSchedule(order.year); },
              [&] { return ConvertSchedule(legacy, order.year); },
              CountLine(legacy, "年間スケジュール", &TLegacy::ScheduleCount, 1)};
    case LegacyConvertKind::Special:
      return {"> 特別登録馬 変換処理", [&] { return LoadSpecialSources(legacy); },
              [&] { return ConvertSpecial(legacy); },
              CountLine(legacy, "特別登録馬", &TLegacy::SpecialCount, 0)};
    case LegacyConvertKind::DeregHorses:
      return DeregisteredStep(legacy, order, "抹消競走馬", DeregisteredKind::Horses,
                              &TLegacy::HorseCount);
    case LegacyConvertKind::DeregJockeys:
      return DeregisteredStep(legacy, order, "抹消騎手", DeregisteredKind::Jockeys,
                              &TLegacy::JockeyCount);
    case LegacyConvertKind::DeregTrainers:
      return DeregisteredStep(legacy, order, "抹消調教師", DeregisteredKind::Trainers,
                              &TLegacy::TrainerCount);
  }
  // Returned only for a kind value outside the enumerators; its callbacks are empty, and calling
  // an empty std::function throws std::bad_function_call.
  return {};
}

std::vector<int> FoldersOf(const LegacyConvertOrder& order) {
  switch (order.kind) {
    case LegacyConvertKind::Card:
    case LegacyConvertKind::Results: {
      const bool card = order.kind == LegacyConvertKind::Card;
      std::vector<int> slots;
      // `mode` is a bit set: kModeOld | kModeOldOld for Card gives kSlotCard then kSlotOldOldCard,
      // and mode 0 gives no folder at all.
      if (order.mode & kModeOld) slots.push_back(card ? kSlotCard : kSlotResults);
      if (order.mode & kModeOldOld) slots.push_back(card ? kSlotOldOldCard : kSlotOldOldResults);
      return slots;
    }
    case LegacyConvertKind::FirstRun:
      return {kSlotFirstRun};
    case LegacyConvertKind::SpecialHorses:
      return {kSlotSpecialHorses};
    case LegacyConvertKind::Jockeys:
    case LegacyConvertKind::Trainers: {
      std::vector<int> slots;
      if (order.mode & kModeOld) {
        slots.push_back(order.kind == LegacyConvertKind::Jockeys ? kSlotJockeys : kSlotTrainers);
      }
      // Old-old jockeys and trainers are placed in the old-old race-card folder, not in a folder
      // of their own.
      if (order.mode & kModeOldOld) slots.push_back(kSlotOldOldCard);
      return slots;
    }
    case LegacyConvertKind::LocalResults:
      return {kSlotLocal};
    case LegacyConvertKind::Schedule:
      return {kSlotSchedule};
    case LegacyConvertKind::Special:
      return {kSlotSpecial};
    case LegacyConvertKind::DeregHorses:
      return {kSlotDeregHorses};
    case LegacyConvertKind::DeregJockeys:
      return {kSlotDeregJockeys};
    case LegacyConvertKind::DeregTrainers:
      return {kSlotDeregTrainers};
  }
  return {};
}

}  // namespace

int EnsureLegacyConvertFolders(TLegacy& legacy, const LegacyConvertOrder& order) {
  for (int slot : FoldersOf(order)) {
    // Stops at the first folder that fails, so later folders are not checked.
    if (legacy.run().EnsureOutDir(slot) != kResultOk) return kResultFailed;
  }
  return kResultOk;
}

int RunLegacyConvert(TLegacy& legacy, const LegacyConvertOrder& order) {
  RunContext& run = legacy.run();
  const auto start = run.Now();
  Step step = StepOf(legacy, order);
  run.AddLog(step.headline, 1, 0);
  // Starts as failed, so a failed load stays a failure unless it falls under the since-last-run
  // case below.
  int result = kResultFailed;
  // The local results since the last run (LegChihoType 1): none is nothing new, not a failure,
  // and the next run asks from now on.
  TConfig& config = run.config();
  const bool sinceLastRun = order.kind == LegacyConvertKind::LocalResults && config.LegChihoType == 1;
  if (step.load() != kResultOk) {
    run.AddLog(sinceLastRun ? "> 差分データなし" : "> データ = NG", 1, 0);
    if (sinceLastRun) result = kResultOk;
  } else {
    run.AddLog("> データ = OK", 1, 0);
    result = step.convert();
    // Counts are logged even when the converter failed.
    step.logCounts();
    if (result == kResultOk && order.kind == LegacyConvertKind::LocalResults) {
      // The from-time moves on only after a successful local-results conversion, so a failed run
      // asks again from the old time. The no-new-data path above leaves it unchanged too.
      config.LegChihoFromTime = FormatTimeStamp(LocalNow());
      config.SaveSettings();
    }
  }
  // The elapsed time is added on both paths, including a failed load.
  run.Figures().ConvertTime += run.Now() - start;
  return result;
}
