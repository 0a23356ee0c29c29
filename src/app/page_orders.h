#pragma once
// The orders the pages' inputs give, as their start buttons run them.

#include "app/page_inputs.h"
#include "custom/week_update.h"
#include "legacy/legacy_order.h"
#include "realtime/rtd_run.h"
#include "run/individual_acquisition.h"

class TSchedule;

// The edits joined into JVOpen's from-time; an edit that is not a number of its width (after the
// rule of NumberFieldText) spoils the date, which the run then refuses.
StoredOrder StoredOrderOf(const StoredPageInput& page);

RealtimeOrder RealtimeOrderOf(const RealtimePageInput& page);

// The chosen race day's date and the checked boxes, packed from the front: the course codes of
// the checked course slots of that day, the race numbers in ascending order.
RtdOrder RtdOrderOf(const RtdPageInput& page, const TSchedule& schedule);

CustomUpdateOrder CustomUpdateOrderOf(const CustomPageInput& page);

// The checked boxes and the race days of the per-day steps: the selected day of the list, or
// with "全日付分一括出力" the schedule's race days 1 to 4; the week's switch and end dates.
LegacyOrder LegacyOrderOf(const LegacyPageInput& page, const TSchedule& schedule);
