#include "legacy/layout_registry.h"

#include "legacy/card_layouts.h"
#include "legacy/dereg_layouts.h"
#include "legacy/horse_layouts.h"
#include "legacy/person_layouts.h"
#include "legacy/rtd_layouts.h"
#include "legacy/schedule_layouts.h"
#include "legacy/special_layouts.h"

const std::vector<const RecordLayout*>& LegacyLayouts() {
  static const std::vector<const RecordLayout*> layouts = {
      &kCardLayout, &kOldOldCardLayout, &kHorseLayout, &kOldOldHorseLayout,
      &kRtdOddsLayout, &kRtdWinPlaceLayout, &kRtdQuinellaLayout, &kRtdPayoutLayout,
      &kJockeyLayout, &kTrainerLayout, &kOldOldJockeyLayout, &kOldOldTrainerLayout,
      &kScheduleLayout, &kSpecialLayout, &kDeregHorseLayout, &kDeregPersonLayout,
  };
  return layouts;
}
