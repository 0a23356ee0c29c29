#pragma once
// What a legacy run is asked to do: the legacy page's check boxes (named after its controls) and
// the race days of the per-day steps for the weekly run; the date range and layout for the past
// results.

#include <string>
#include <vector>

struct LegacyBoxes {
  bool checkLegDenma = false;
  bool checkLegDenmaKK = false;
  bool checkLegKishu = false;
  bool checkLegKishuKK = false;
  bool checkLegChokyoshi = false;
  bool checkLegChokyoshiKK = false;
  bool checkLegChiho = false;
  bool checkLegHatsu = false;
  bool checkLegSeiseki = false;
  bool checkLegSeisekiKK = false;
  bool checkLegMasKyosoba = false;
  bool checkLegMasKishu = false;
  bool checkLegMasChokyoshi = false;
  bool checkLegTokuUma = false;
  bool checkLegTokuKyosoba = false;
  bool checkLegSchedule = false;
  bool checkLegDenmaAll = false;  // all race days at once; not a data box
};

// Whether any of the sixteen data boxes is checked.
bool AnyDataBox(const LegacyBoxes& boxes);
// Whether the checked boxes convert per race day (race cards, first-run horses).
bool NeedsRaceDay(const LegacyBoxes& boxes);

// The layouts of a kind with an old-old box: kModeOld for the plain box, kModeOldOld for the
// "旧々" box, both bits for both; 0 for neither.
int ModeOf(bool plain, bool oldOld);

struct LegacyOrder {
  LegacyBoxes boxes;
  // The race dates of the race-card and first-run steps in order: the selected race day, or
  // with checkLegDenmaAll the schedule's race days 1 to 4 up to the first slot without one.
  std::vector<std::string> raceDays;
  std::string kijunDate;  // the schedule's switch date, "yyyymmdd": the from-time of the week
  std::string endDate;    // the day after the week's last race day
};

// The past results of a date range (run kinds 7 and 10).
struct LegacyPastOrder {
  int mode = 1;  // kModeOld (old layout) or kModeOldOld (old-old layout)
  std::string from;  // "yyyymmdd"
  std::string to;
};
