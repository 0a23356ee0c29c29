#pragma once
// The run kinds, one row each: the headline the run driver writes, the page whose start button
// runs the kind, the extra elapsed-time line of a successful run, whether LZH packing needs the
// archiver, how the page's inputs become the kind's order, and the work. Adding a run kind is one
// row here, one order struct and one feature function of a RunContext and that order.

#include "app/page_inputs.h"

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TAppCore;

constexpr std::uint8_t kRunByPage = 0;  // StartRun: the work of the active page
constexpr std::uint8_t kRunSet = 1;
constexpr std::uint8_t kRunLegacy = 2;
constexpr std::uint8_t kRunRtdJvData = 3;
constexpr std::uint8_t kRunRtdOld = 4;
constexpr std::uint8_t kRunIndividualStored = 5;
constexpr std::uint8_t kRunIndividualRealtime = 6;
constexpr std::uint8_t kRunLegacyPast = 7;
constexpr std::uint8_t kRunLegacyActive = 8;
// 9 is the schedule update, which runs in its own busy state (TAppCore::UpdateSchedule).
constexpr std::uint8_t kRunLegacyPastOld = 10;
constexpr std::uint8_t kRunCustomUpdate = 11;
constexpr std::uint8_t kRunCustomRealtime = 12;

// What a run kind's order is: its feature's order struct (SetOrder, StoredOrder, …), built from
// the page's inputs or by the caller (a menu action, a command of the command line). Kinds that
// need nothing beyond the settings take an empty one.
using RunOrder = std::any;

// The elapsed time a successful run logs after the download time.
enum class ExtraTimeLine : std::uint8_t { None, Convert, Update };

struct RunKindRow {
  std::uint8_t kind = 0;
  const char* headline = "";
  const char* startButtonHeadline = nullptr;  // when the start button runs it and it reads otherwise
  std::optional<RunPage> page;                // the page whose start button runs it
  bool (*chosenOnPage)(const RunInput&) = nullptr;  // between two kinds of one page
  ExtraTimeLine extraTime = ExtraTimeLine::None;
  bool needsArchiver = false;  // with LZH packing on, the run needs the archiver
  std::function<RunOrder(const TAppCore&)> orderFromInputs;
  std::function<int(TAppCore&, const RunOrder&)> work;
};

using RunKindTable = std::vector<RunKindRow>;

// The run kinds this build carries.
const RunKindTable& BuiltRunKinds();

// The row of `kind`, or of the active page for kRunByPage; nullptr when there is none (the
// timer page has no work).
const RunKindRow* FindRunKind(const RunKindTable& table, std::uint8_t kind, const RunInput& input);
