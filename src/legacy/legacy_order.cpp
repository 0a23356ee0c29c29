/*
 * Reads the legacy check boxes: whether any data box is set, whether a per-day step needs a race
 * day, and the layout bits of a kind.
 */
#include "legacy/legacy_order.h"

#include "legacy/tlegacy.h"

// checkLegDenmaAll is left out: it changes which days run, not which data is asked for.
bool AnyDataBox(const LegacyBoxes& b) {
  return b.checkLegDenma || b.checkLegDenmaKK || b.checkLegKishu || b.checkLegKishuKK ||
         b.checkLegChokyoshi || b.checkLegChokyoshiKK || b.checkLegChiho || b.checkLegHatsu ||
         b.checkLegSeiseki || b.checkLegSeisekiKK || b.checkLegMasKyosoba || b.checkLegMasKishu ||
         b.checkLegMasChokyoshi || b.checkLegTokuUma || b.checkLegTokuKyosoba ||
         b.checkLegSchedule;
}

bool NeedsRaceDay(const LegacyBoxes& b) {
  return b.checkLegDenma || b.checkLegDenmaKK || b.checkLegHatsu;
}

int ModeOf(bool plain, bool oldOld) {
  return (plain ? kModeOld : 0) | (oldOld ? kModeOldOld : 0);
}
