#pragma once
// Every record layout of the legacy files, for the test that checks each table covers its
// record exactly. A writer that adds a layout lists it here.

#include "legacy/record_layout.h"

#include <vector>

const std::vector<const RecordLayout*>& LegacyLayouts();
