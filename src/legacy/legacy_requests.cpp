/*
 * Builds the JV-Link requests of a legacy run from a static table of check boxes. For each checked
 * box, each part writes into one request of a fixed array: data spec, from-time, option, filter,
 * and record types in RecSpec slots. Rows are applied in table order, so when two boxes share a
 * request, the later part's spec, from-time, option and filter overwrite the earlier ones, while
 * record types in other slots add up. LegacyFoldersOf walks the same table for the output folders.
 */
#include "legacy/legacy_requests.h"

#include "config/tconfig.h"
#include "legacy/tlegacy.h"
#include "util/date_text.h"

#include <utility>

namespace {

// Where a request's from-time comes from.
enum class From {
  Week,          // the switch date at 00:00:00
  LocalResults,  // LegChihoFromTime with LegChihoType not 0, else a week ago at 00:00:00
  YearAgo,       // 365 days ago at 00:00:00
};

// Record types a part adds only with one setting at 0.
enum class Only { Always, DenmaType0, SeisekiType0 };

using TypeSlots = std::vector<std::pair<const char*, int>>;  // record type, slot

// `request` indexes LegacyRequests. Each entry of `types` puts a record type into that RecSpec
// slot, and `only` gates the part on a setting.
struct RequestPart {
  int request;
  const char* dataSpec;
  From from;
  int option;
  bool filter;
  TypeSlots types;
  Only only = Only::Always;
};

struct BoxRequests {
  bool LegacyBoxes::*box;
  int slot;  // the kind's output folder
  std::vector<RequestPart> parts;
};

// The boxes in the order their folders are checked; several boxes write into one request.
const std::vector<BoxRequests>& BoxTable() {
  using enum From;
  // With checkLegDenma and LegDenmaType 0, request 7 gets RC in slot 5, then UM, RA and SE in
  // slots 0, 6 and 7: one RCVN request of four record types. Parts with no types, such as TOKU and
  // YSCH, set only the spec, from-time and option.
  static const std::vector<BoxRequests> table = {
      {&LegacyBoxes::checkLegDenma,
       kSlotCard,
       {{1, "RACE", Week, 2, true, {{"RA", 0}, {"SE", 1}}},
        {7, "RCVN", Week, 2, true, {{"RC", 5}}},
        {7, "RCVN", Week, 2, true, {{"UM", 0}, {"RA", 6}, {"SE", 7}}, Only::DenmaType0}}},
      {&LegacyBoxes::checkLegDenmaKK,
       kSlotOldOldCard,
       {{1, "RACE", Week, 2, true, {{"RA", 0}, {"SE", 1}}},
        {7, "RCVN", Week, 2, true, {{"RC", 5}, {"UM", 0}, {"RA", 6}, {"SE", 7}}}}},
      {&LegacyBoxes::checkLegKishu, kSlotJockeys, {{7, "RCVN", Week, 2, true, {{"KS", 1}}}}},
      {&LegacyBoxes::checkLegKishuKK, kSlotOldOldCard, {{7, "RCVN", Week, 2, true, {{"KS", 1}}}}},
      {&LegacyBoxes::checkLegChokyoshi, kSlotTrainers, {{7, "RCVN", Week, 2, true, {{"CH", 2}}}}},
      {&LegacyBoxes::checkLegChokyoshiKK,
       kSlotOldOldCard,
       {{7, "RCVN", Week, 2, true, {{"CH", 2}}}}},
      {&LegacyBoxes::checkLegChiho,
       kSlotLocal,
       {{8, "DIFN", LocalResults, 1, true, {{"RA", 6}, {"SE", 7}}}}},
      {&LegacyBoxes::checkLegHatsu,
       kSlotFirstRun,
       {{1, "RACE", Week, 2, true, {{"RA", 0}, {"SE", 1}}},
        {7, "RCVN", Week, 2, true, {{"UM", 0}, {"RA", 6}, {"SE", 7}}}}},
      {&LegacyBoxes::checkLegSeiseki,
       kSlotResults,
       {{1, "RACE", Week, 2, true, {{"RA", 0}, {"SE", 1}, {"HR", 2}}},
        {1,
         "RACE",
         Week,
         2,
         true,
         {{"H1", 3}, {"O1", 5}, {"O2", 6}, {"O3", 7}, {"O4", 8}, {"O5", 9}, {"O6", 10}},
         Only::SeisekiType0},
        {7, "RCVN", Week, 2, true, {{"RC", 5}}}}},
      {&LegacyBoxes::checkLegSeisekiKK,
       kSlotOldOldResults,
       {{1, "RACE", Week, 2, true, {{"RA", 0}, {"SE", 1}, {"HR", 2}, {"H1", 3}}}}},
      {&LegacyBoxes::checkLegMasKyosoba,
       kSlotDeregHorses,
       {{2, "DIFN", Week, 1, true, {{"UM", 0}}}}},
      {&LegacyBoxes::checkLegMasKishu, kSlotDeregJockeys, {{2, "DIFN", Week, 1, true, {{"KS", 1}}}}},
      {&LegacyBoxes::checkLegMasChokyoshi,
       kSlotDeregTrainers,
       {{2, "DIFN", Week, 1, true, {{"CH", 2}}}}},
      {&LegacyBoxes::checkLegTokuUma,
       kSlotSpecial,
       {{0, "TOKU", Week, 2, false, {}}, {6, "TCVN", Week, 2, true, {{"RC", 4}}}}},
      {&LegacyBoxes::checkLegTokuKyosoba,
       kSlotSpecialHorses,
       {{6, "TCVN", Week, 2, true, {{"UM", 0}, {"RA", 5}, {"SE", 6}}}}},
      {&LegacyBoxes::checkLegSchedule, kSlotSchedule, {{5, "YSCH", YearAgo, 1, false, {}}}},
  };
  return table;
}

// Gives the date `days` days before today, followed by "000000", as a yyyymmddhhmmss stamp at
// midnight.
std::string MidnightDaysAgo(const LocalDateTime& now, int days) {
  return FormatDate8(AddDays(now.date, -days)) + "000000";
}

std::string FromTimeOf(From from, const TConfig& config, const std::string& kijunDate,
                       const LocalDateTime& now) {
  switch (from) {
    case From::Week:
      return kijunDate + "000000";
    case From::LocalResults:
      // With LegChihoType 0 the stored from-time is ignored and the last week is asked for.
      return config.LegChihoType != 0 ? config.LegChihoFromTime : MidnightDaysAgo(now, 7);
    case From::YearAgo:
      return MidnightDaysAgo(now, 365);
  }
  return {};
}

bool Applies(Only only, const TConfig& config) {
  switch (only) {
    case Only::Always:
      return true;
    case Only::DenmaType0:
      return config.LegDenmaType == 0;
    case Only::SeisekiType0:
      return config.LegSeisekiType == 0;
  }
  return false;
}

}  // namespace

// These are the defaults of every request in the array: the widest date range and the working
// folder as output, with StopAfterDateTo following IgnoreShuseiData.
JVLINK_PARA LegacyRequestBase(const TConfig& config) {
  JVLINK_PARA request;
  request.DateFrom = "00000000";
  request.DateTo = "99999999";
  request.StopAfterDateTo = config.IgnoreShuseiData;
  request.OutDir = config.TempDir;
  request.NameParts = {"DS", "RS", "", "", ""};
  request.NamingPattern = 0;
  return request;
}

LegacyRequests LegacyRequestsOf(const LegacyBoxes& boxes, const TConfig& config,
                                const std::string& kijunDate, const LocalDateTime& now) {
  LegacyRequests requests;
  // Requests that no checked box touches keep only these base fields.
  requests.fill(LegacyRequestBase(config));
  for (const BoxRequests& row : BoxTable()) {
    // `row.box` is a member pointer that selects this row's check box.
    if (!(boxes.*row.box)) continue;
    for (const RequestPart& part : row.parts) {
      // A part skipped for its setting leaves the request as other parts set it.
      if (!Applies(part.only, config)) continue;
      // part.request indexes the array directly; the table uses indices 0 to 8.
      JVLINK_PARA& request = requests[static_cast<std::size_t>(part.request)];
      request.DataSpec = part.dataSpec;
      request.FromTime = FromTimeOf(part.from, config, kijunDate, now);
      request.Option = part.option;
      request.UseRecFilter = part.filter;
      for (const auto& [type, slot] : part.types) {
        // Slots not named here keep what earlier parts or the base put there.
        request.RecSpec[static_cast<std::size_t>(slot)] = type;
      }
    }
  }
  return requests;
}

std::vector<int> LegacyFoldersOf(const LegacyBoxes& boxes) {
  std::vector<int> slots;
  for (const BoxRequests& row : BoxTable()) {
    // In table order, with one entry per checked box, so kSlotOldOldCard can appear up to three
    // times: for race cards, jockeys and trainers.
    if (boxes.*row.box) slots.push_back(row.slot);
  }
  return slots;
}
