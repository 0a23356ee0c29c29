#pragma once
// The downloads of the weekly legacy run: nine request slots (0 to 8) filled from the checked
// boxes, several boxes sharing a slot and combining their record types, and the output folders
// the checked boxes write into.

#include "jvlink/jvlink_para.h"
#include "legacy/legacy_order.h"
#include "util/local_time.h"

#include <array>
#include <string>
#include <vector>

class TConfig;

constexpr int kLegacyRequestSlots = 9;
using LegacyRequests = std::array<JVLINK_PARA, kLegacyRequestSlots>;

// Every request names its files "DS" + "RS" in the working folder whatever the naming setting,
// so that the loaders find "RACE_RA.txt" and the like.
JVLINK_PARA LegacyRequestBase(const TConfig& config);

// The requests of the checked boxes; a slot no box asks for keeps an empty data kind and is not
// sent. `kijunDate` gives the week's from-time, `now` the local results' and schedule's.
LegacyRequests LegacyRequestsOf(const LegacyBoxes& boxes, const TConfig& config,
                                const std::string& kijunDate, const LocalDateTime& now);

// The output folder slots of the checked boxes, in the order of the boxes (a slot may repeat).
std::vector<int> LegacyFoldersOf(const LegacyBoxes& boxes);
