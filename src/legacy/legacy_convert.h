#pragma once
// One conversion step of the legacy run, loader, converter and placement, with the log lines the
// weekly run writes for it. The weekly run calls it per checked kind and race day after its
// downloads; `ostravel-cli legacy convert` runs it on the per-record files already in the
// working folder.

#include "legacy/tlegacy.h"

#include <string>

enum class LegacyConvertKind {
  Card,
  FirstRun,
  SpecialHorses,
  Results,
  Jockeys,
  Trainers,
  LocalResults,
  Schedule,
  Special,
  DeregHorses,
  DeregJockeys,
  DeregTrainers,
};

struct LegacyConvertOrder {
  LegacyConvertKind kind = LegacyConvertKind::Card;
  // "yyyymmdd": the race date; for the horses of special registrations and the deregistered
  // masters the schedule's EndDate; for this week's jockeys and trainers its KijunDate. The
  // results take every race date of their files.
  std::string date;
  int mode = kModeOld;  // race cards, results, jockeys, trainers: kModeOld, kModeOldOld or both
  // Results: without vote counts and odds in the old layout (the setting LegSeisekiType); the
  // past-results flavour (no course records, the last record of a race or runner).
  bool resultsOnly = false;
  bool past = false;
  bool allActive = false;  // jockeys, trainers: every active one (DIFN), not this week's (RCVN)
  std::string year{};      // annual schedule: "yyyy"
};

// The output folders of the step (the run checks them before its downloads): 0, or 9 when one
// is missing and was not created.
int EnsureLegacyConvertFolders(TLegacy& legacy, const LegacyConvertOrder& order);

// The step's result: 9 when the loader failed, else the converter's. Its time is added to the
// run's ConvertTime.
int RunLegacyConvert(TLegacy& legacy, const LegacyConvertOrder& order);
