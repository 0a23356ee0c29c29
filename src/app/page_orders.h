#pragma once
// The orders the pages' inputs give, as their start buttons run them.

#include "app/page_inputs.h"
#include "custom/week_update.h"
#include "run/individual_acquisition.h"

// The edits joined into JVOpen's from-time; an edit that is not a number of its width (after the
// rule of NumberFieldText) spoils the date, which the run then refuses.
StoredOrder StoredOrderOf(const StoredPageInput& page);

RealtimeOrder RealtimeOrderOf(const RealtimePageInput& page);

CustomUpdateOrder CustomUpdateOrderOf(const CustomPageInput& page);
