#include "app/run_kind_table.h"

#include "app/app_core.h"
#include "app/page_orders.h"
#include "custom/week_update.h"
#include "run/individual_acquisition.h"
#include "sets/set_acquisition.h"
#include "util/result_codes.h"

namespace {

RunKindTable MakeBuiltRunKinds() {
  RunKindTable table;
  table.push_back({
      .kind = kRunSet,
      .headline = "《 セット取得 》",
      .page = RunPage::Set,
      .orderFromInputs = [](const TAppCore& core) -> RunOrder {
        return core.Inputs.set.selectedSet + 1;
      },
      .work = [](TAppCore& core, const RunOrder& order) {
        return RunSet(core.Context(), core.Sets(), std::any_cast<int>(order));
      },
  });
  table.push_back({
      .kind = kRunIndividualStored,
      .headline = "《 個別取得（蓄積系） 》",
      .page = RunPage::Chikuseki,
      .orderFromInputs = [](const TAppCore& core) -> RunOrder {
        return StoredOrderOf(core.Inputs.stored);
      },
      .work = [](TAppCore& core, const RunOrder& order) {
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
  static const RunKindTable table = MakeBuiltRunKinds();
  return table;
}

const RunKindRow* FindRunKind(const RunKindTable& table, std::uint8_t kind,
                              const RunInput& input) {
  for (const RunKindRow& row : table) {
    bool found = kind == kRunByPage
                     ? row.page == input.activePage && (!row.chosenOnPage || row.chosenOnPage(input))
                     : row.kind == kind;
    if (found) return &row;
  }
  return nullptr;
}
