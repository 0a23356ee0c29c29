#include "legacy/layout_registry.h"

#include "legacy/card_layouts.h"
#include "legacy/horse_layouts.h"
#include "legacy/rtd_layouts.h"

const std::vector<const RecordLayout*>& LegacyLayouts() {
  static const std::vector<const RecordLayout*> layouts = {
      &kCardLayout, &kOldOldCardLayout, &kHorseLayout, &kOldOldHorseLayout,
      &kRtdOddsLayout, &kRtdWinPlaceLayout, &kRtdQuinellaLayout, &kRtdPayoutLayout,
  };
  return layouts;
}
