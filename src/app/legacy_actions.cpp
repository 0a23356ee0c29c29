// The legacy page's side of the application core: the one-click presets and the menu actions.

#include "app/app_core.h"
#include "app/legacy_preset.h"
#include "legacy/legacy_order.h"
#include "legacy/tlegacy.h"
#include "util/host.h"

namespace {

constexpr const char* kStartQuestion = "処理を開始します。よろしいですか？";

}  // namespace

// Applies slot n's preset to Inputs.legacy in place, then the window redraws its boxes from them.
void TAppCore::SelectLegacyPreset(int n) {
  ApplyLegacyPreset(Inputs.legacy, config_.LegSetCheck.at(static_cast<std::size_t>(n)),
                    config_.LegKyuKyu);
  events_->legacyInputsChanged();
}

bool TAppCore::StoreLegacyPreset(int n, const std::optional<std::string>& name) {
  const auto slot = static_cast<std::size_t>(n);
  // Without a name only the boxes change, and the slot keeps its caption.
  if (name) config_.LegSetName.at(slot) = *name;
  config_.LegSetCheck.at(slot) = LegacyPresetOf(Inputs.legacy);
  // On a failed save the new preset still stays in the settings held in memory, and no message is
  // shown here.
  if (!config_.SaveSettings()) return false;
  host_.info("記憶しました");
  return true;
}

RunOutcome TAppCore::StartLegacyPast(int mode, const std::string& from, const std::string& to) {
  if (host_.ask(kStartQuestion) != Answer::Yes) return RunOutcome::Refused();
  host_.pump();
  LegacyPastOrder order;
  order.mode = mode;
  order.from = from;
  order.to = to;
  // Only kModeOldOld picks the old-old kind; any other mode runs the old layout's kind. StartOrder
  // skips the page's input check, since the dates come from the dialog.
  return StartOrder(mode == kModeOldOld ? kRunLegacyPastOld : kRunLegacyPast, order);
}

RunOutcome TAppCore::StartLegacyActive() {
  if (host_.ask(kStartQuestion) != Answer::Yes) return RunOutcome::Refused();
  host_.pump();
  // StartRun, unlike StartOrder, runs the active page's input check first.
  return StartRun(kRunLegacyActive);
}
