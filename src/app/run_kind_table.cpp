/*
 * Builds the process-wide table of run kinds and looks rows up in it. Each row pairs a kind number
 * with its page, an orderFromInputs lambda that reads the core's inputs, and a work lambda. The
 * work lambda any_casts the RunOrder back to the type that the inputs lambda, or the caller, put
 * in. A type mismatch throws std::bad_any_cast, which the run driver's busy wrapper reports as an
 * error. FindRunKind matches by kind number, or by active page plus chosenOnPage for kRunByPage,
 * and returns the first matching row.
 */
#include "app/run_kind_table.h"

#include "app/app_core.h"
#include "app/page_orders.h"
#include "custom/week_update.h"
#include "legacy/legacy_run.h"
#include "realtime/rtd_run.h"
#include "run/individual_acquisition.h"
#include "sets/set_acquisition.h"
#include "util/result_codes.h"

namespace {

// radioRtdKind: "JV-Data仕様" (index 0) or "旧仕様".
bool JvDataLayoutChosen(const RunInput& input) { return input.rtd.layoutIndex == 0; }
// Together the two predicates split the real-time odds page between kinds 3 and 4. Index 0 picks
// the JV-Data layout, and every other index picks the old layout.
bool OldLayoutChosen(const RunInput& input) { return input.rtd.layoutIndex != 0; }

// Run kinds 3 and 4: one page, one order, the layout of the kind.
RunKindRow RtdRunKind(std::uint8_t kind, const char* headline, RtdLayout layout) {
  return {
      .kind = kind,
      .headline = headline,
      .page = RunPage::Rtd,
      .chosenOnPage = layout == RtdLayout::JvData ? JvDataLayoutChosen : OldLayoutChosen,
      .orderFromInputs = [](const TAppCore& core) -> RunOrder {
        // The order reads both the page inputs and the schedule, so it depends on the race days
        // loaded when the run starts.
        return RtdOrderOf(core.Inputs.rtd, core.Schedule());
      },
      .work = [layout](TAppCore& core, const RunOrder& order) {
        // The layout is captured by value, so kinds 3 and 4 share one work body and differ only in
        // the layout passed to RunRtd.
        return RunRtd(core.Context(), std::any_cast<const RtdOrder&>(order), layout);
      },
  };
}

// Run kinds 7 and 10: the menu's date range, in the old or old-old layout.
RunKindRow LegacyPastRunKind(std::uint8_t kind, const char* headline) {
  // With no page, FindRunKind never picks these rows for kRunByPage. With no orderFromInputs, the
  // work needs a LegacyPastOrder passed in by the caller.
  return {
      .kind = kind,
      .headline = headline,
      .page = std::nullopt,  // the menu, after the date range dialog
      .needsArchiver = true,
      .orderFromInputs = nullptr,
      .work = [](TAppCore& core, const RunOrder& order) {
        return RunPastResults(core.Legacy(), std::any_cast<const LegacyPastOrder&>(order));
      },
  };
}

RunKindTable MakeBuiltRunKinds() {
  RunKindTable table;
  table.push_back({
      .kind = kRunSet,
      .headline = "《 セット取得 》",
      .page = RunPage::Set,
      .orderFromInputs = [](const TAppCore& core) -> RunOrder {
        // The set order is a 1-based set number: a selectedSet of 0 becomes 1.
        return core.Inputs.set.selectedSet + 1;
      },
      .work = [](TAppCore& core, const RunOrder& order) {
        return RunSet(core.Context(), core.Sets(), std::any_cast<int>(order));
      },
  });
  table.push_back({
      .kind = kRunLegacy,
      .headline = "《 旧仕様変換 》",
      .page = RunPage::Legacy,
      .extraTime = ExtraTimeLine::Convert,
      .needsArchiver = true,
      .orderFromInputs = [](const TAppCore& core) -> RunOrder {
        return LegacyOrderOf(core.Inputs.legacy, core.Schedule());
      },
      .work = [](TAppCore& core, const RunOrder& order) {
        return RunLegacy(core.Legacy(), std::any_cast<const LegacyOrder&>(order));
      },
  });
  // Kinds 7 and 10 share one row builder and differ only in kind number and headline.
  table.push_back(LegacyPastRunKind(kRunLegacyPast, "《 旧仕様変換（過去） 》"));
  table.push_back(LegacyPastRunKind(kRunLegacyPastOld, "《 旧々仕様変換（過去） 》"));
  table.push_back({
      .kind = kRunLegacyActive,
      .headline = "《 旧仕様変換（騎手・調教師） 》",
      .page = std::nullopt,  // the menu "騎手・調教師（現役全員）(&A)..."
      .needsArchiver = true,
      .orderFromInputs = nullptr,
      .work = [](TAppCore& core, const RunOrder&) { return RunActivePersons(core.Legacy()); },
  });
  table.push_back(RtdRunKind(kRunRtdJvData, "《 速報オッズ 》", RtdLayout::JvData));
  table.push_back(RtdRunKind(kRunRtdOld, "《 旧RTD変換 》", RtdLayout::Old));
  table.push_back({
      .kind = kRunIndividualStored,
      .headline = "《 個別取得（蓄積系） 》",
      .page = RunPage::Chikuseki,
      .orderFromInputs = [](const TAppCore& core) -> RunOrder {
        return StoredOrderOf(core.Inputs.stored);
      },
      .work = [](TAppCore& core, const RunOrder& order) {
        // The focus callback is handed to the feature, which decides when to move the focus to the
        // stored-data year input.
        return RunIndividualStored(core.Context(), std::any_cast<const StoredOrder&>(order),
                                   [&core] { core.Events().focusRequested(InputFocus::StoredYear); });
      },
  });
  table.push_back({
      .kind = kRunIndividualRealtime,
      .headline = "《 個別取得（速報系） 》",
      .page = RunPage::Sokuho,
      .orderFromInputs = [](const TAppCore& core) -> RunOrder {
        return RealtimeOrderOf(core.Inputs.realtime);
      },
      .work = [](TAppCore& core, const RunOrder& order) {
        return RunIndividualRealtime(core.Context(), std::any_cast<const RealtimeOrder&>(order));
      },
  });
  // Both week-database updates uncheck the refetch box when they succeed.
  table.push_back({
      .kind = kRunCustomUpdate,
      .headline = "《 カスタム出力 》",
      .startButtonHeadline = "《 カスタム出力 データベース更新 》",
      .page = RunPage::Custom,
      .extraTime = ExtraTimeLine::Update,
      .orderFromInputs = [](const TAppCore& core) -> RunOrder {
        return CustomUpdateOrderOf(core.Inputs.custom);
      },
      .work = [](TAppCore& core, const RunOrder& order) {
        int result = UpdateWeekDatabase(core.Context(), core.WeekDb(), core.Schedule(),
                                        std::any_cast<const CustomUpdateOrder&>(order));
        // The refetch box is unchecked only on kResultOk, so a failed update keeps the user's
        // choice.
        if (result == kResultOk) core.UncheckCustomRefetch();
        return result;
      },
  });
  table.push_back({
      .kind = kRunCustomRealtime,
      .headline = "《 カスタム出力 》",
      .page = std::nullopt,  // the button "速報データによる更新" only
      .extraTime = ExtraTimeLine::Update,
      .orderFromInputs = nullptr,
      .work = [](TAppCore& core, const RunOrder&) {
        int result = UpdateWeekDatabaseRealtime(core.Context(), core.WeekDb(), core.Schedule());
        if (result == kResultOk) core.UncheckCustomRefetch();
        return result;
      },
  });
  return table;
}

}  // namespace

const RunKindTable& BuiltRunKinds() {
  // The function-local static is built once on the first call, and later calls return the same
  // table.
  static const RunKindTable table = MakeBuiltRunKinds();
  return table;
}

const RunKindRow* FindRunKind(const RunKindTable& table, std::uint8_t kind,
                              const RunInput& input) {
  for (const RunKindRow& row : table) {
    // A row with no page never equals the active page. A row with chosenOnPage must also accept
    // the inputs. Because the first match wins, two rows on one page need predicates that exclude
    // each other, as kinds 3 and 4 have.
    bool found = kind == kRunByPage
                     ? row.page == input.activePage && (!row.chosenOnPage || row.chosenOnPage(input))
                     : row.kind == kind;
    if (found) return &row;
  }
  // This returns nullptr for an unknown kind number or for an active page with no row, such as the
  // timer page.
  return nullptr;
}
