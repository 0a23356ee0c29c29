/*
 * Turns each page's input into the order its run takes, reading the schedule for race-day dates
 * and course slots. The indexes these functions use must have passed CheckRunInput first: the
 * data-spec tables are read with at(), which throws on -1.
 */
#include "app/page_orders.h"

#include "app/number_field.h"
#include "app/rtd_page_rules.h"
#include "sets/schedule.h"
#include "util/integer_text.h"

namespace {

// The data spec is the first four characters of the list item.
std::string DataSpecOf(std::string_view item) { return std::string(item.substr(0, 4)); }

std::string EditText(const std::string& text, std::size_t width) {
  std::optional<std::string> number = NumberFieldText(text, width);
  return number && number->size() == width ? *number : std::string(width, '?');
}

// Race days 1 to 4: the most the race-card and first-run steps take at once.
constexpr int kLegacyAllDays = 4;

}  // namespace

StoredOrder StoredOrderOf(const StoredPageInput& page) {
  StoredOrder order;
  order.dataSpec = DataSpecOf(kIndividualStoredKinds.at(page.dataSpecIndex));
  order.fromTime = EditText(page.year, 4) + EditText(page.month, 2) + EditText(page.day, 2) +
                   EditText(page.hour, 2) + EditText(page.minute, 2) + EditText(page.second, 2);
  order.option = page.optionIndex + 1;
  return order;
}

RealtimeOrder RealtimeOrderOf(const RealtimePageInput& page) {
  RealtimeOrder order;
  order.dataSpec = DataSpecOf(kIndividualRealtimeKinds.at(page.dataSpecIndex));
  // The date edits are joined as typed, without padding, unlike the stored page's from-time.
  order.date = page.year + page.month + page.day;
  // Day-level kinds leave course and race at the order's defaults.
  if (!IsDayLevelRealtimeKind(page.dataSpecIndex)) {
    order.course = page.courseIndex + 1;
    order.race = page.raceIndex + 1;
  }
  return order;
}

RtdOrder RtdOrderOf(const RtdPageInput& page, const TSchedule& schedule) {
  RtdOrder order;
  order.date = schedule.GetDate(page.selectedRaceDay);
  if (page.checkRtdOdds) order.kinds.push_back(RtdDataKind::Odds);
  if (page.checkRtdJikei1) order.kinds.push_back(RtdDataKind::Jikei1);
  if (page.checkRtdJikei2) order.kinds.push_back(RtdDataKind::Jikei2);
  RtdCourseBoxes boxes = RtdCoursesOf(schedule, page.selectedRaceDay);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // A checked slot that the chosen day does not show is dropped, and the codes pack from the
    // front.
    if (page.checkRtdJo[i] && boxes[i].shown()) order.courses.push_back(boxes[i].code);
  }
  for (std::size_t i = 0; i < page.checkRtdR.size(); ++i) {
    // Box i gives race i + 1, so the races come out in ascending order.
    if (page.checkRtdR[i]) order.races.push_back(DecimalMinDigits(static_cast<int>(i) + 1, 2));
  }
  order.payouts = page.checkHaito;
  return order;
}

CustomUpdateOrder CustomUpdateOrderOf(const CustomPageInput& page) {
  CustomUpdateOrder order;
  order.refetch = page.refetch;
  return order;
}

LegacyOrder LegacyOrderOf(const LegacyPageInput& page, const TSchedule& schedule) {
  LegacyOrder order;
  order.boxes = page;
  // The all-days box takes race days 0 to 3 whatever the list holds. Otherwise the selected day is
  // taken, or no day when nothing is selected.
  if (page.checkLegDenmaAll) {
    for (int day = 0; day < kLegacyAllDays; ++day) order.raceDays.push_back(schedule.GetDate(day));
  } else if (page.selectedRaceDay >= 0) {
    order.raceDays.push_back(schedule.GetDate(page.selectedRaceDay));
  }
  order.kijunDate = schedule.KijunDate;
  order.endDate = schedule.EndDate;
  return order;
}
