/*
 * Collects the address of each legacy record layout into one list, built on the first call, so the
 * layout test can walk every table.
 */
#include "legacy/layout_registry.h"

#include "legacy/card_layouts.h"
#include "legacy/dereg_layouts.h"
#include "legacy/horse_layouts.h"
#include "legacy/odds_layouts.h"
#include "legacy/person_layouts.h"
#include "legacy/results_layouts.h"
#include "legacy/rtd_layouts.h"
#include "legacy/schedule_layouts.h"
#include "legacy/special_layouts.h"
#include "legacy/vote_layouts.h"

const std::vector<const RecordLayout*>& LegacyLayouts() {
  // This function-local static is initialised once, thread-safely under C++11, and returned by
  // reference. A layout left out of it is not walked by the test.
  static const std::vector<const RecordLayout*> layouts = {
      &kCardLayout, &kOldOldCardLayout, &kHorseLayout, &kOldOldHorseLayout,
      &kRtdOddsLayout, &kRtdWinPlaceLayout, &kRtdQuinellaLayout, &kRtdPayoutLayout,
      &kResultsLayout, &kExtraPayoutsLayout, &kOldOldResultsLayout,
      &kVotes1Layout, &kVotes3Layout, &kVotes4Layout, &kVotes5Layout, &kVotes6Layout,
      &kOldOldVotes1Layout, &kOldOldVotes3Layout,
      &kOdds1Layout, &kOdds3Layout, &kOdds4Layout, &kOdds5Layout, &kOdds6Layout,
      &kJockeyLayout, &kTrainerLayout, &kOldOldJockeyLayout, &kOldOldTrainerLayout,
      &kScheduleLayout, &kSpecialLayout, &kDeregHorseLayout, &kDeregPersonLayout,
  };
  return layouts;
}
