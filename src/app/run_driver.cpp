// StartRun: the one way an interactive run starts.

#include "app/app_core.h"
#include "legacy/lzh_packer.h"
#include "util/host.h"

#include <cstdio>
#include <exception>

namespace {

constexpr const char* kDashes = "------------------------------";

// Whole seconds (hours included) and three-digit milliseconds: "65.200".
std::string ElapsedText(std::chrono::milliseconds elapsed) {
  long long ms = elapsed.count();
  char text[32];
  // Integer division splits the milliseconds, so 65200 gives 65 and 200 and prints "65.200". The
  // precision .3 pads the remainder, so 5 ms prints as "0.005".
  std::snprintf(text, sizeof text, "%lld.%.3lld", ms / 1000, ms % 1000);
  return text;
}

}  // namespace

RunOutcome TAppCore::StartRun(std::uint8_t kind) { return Drive(kind, std::nullopt); }

RunOutcome TAppCore::StartOrder(std::uint8_t kind, RunOrder order) {
  return Drive(kind, std::move(order));
}

// StartRun and StartOrder share this path. StartRun passes no order, so the page inputs are
// checked and turned into the order. StartOrder passes a caller-built order and skips the page
// check.
RunOutcome TAppCore::Drive(std::uint8_t kind, std::optional<RunOrder> order) {
  const RunKindRow* row = FindRunKind(runKinds_, kind, Inputs);
  // The third argument is true only when no order was passed, so only page runs get CheckRunInput.
  if (RefusedBeforeRun(kind, row, !order)) return RunOutcome::Refused();

  int result = RunBusy([&] {
    // The order is built inside the busy state, after every refusal check. A row without
    // orderFromInputs runs with an empty std::any, so its work must ignore the order or be reached
    // through StartOrder.
    if (!order && row && row->orderFromInputs) order = row->orderFromInputs(*this);
    int workResult = DoWork(row, kind == kRunByPage, order.value_or(RunOrder{}));
    LogOutcome(row, workResult);
    return workResult;
  });
  // The close request is sent only after a successful run and only when CloseOnSuccess is set;
  // refused or failed runs never close.
  if (result == kResultOk && CloseOnSuccess) events_->closeRequested();
  return RunOutcome::Ran(result);
}

RunOutcome TAppCore::StartStep(bool needsArchiver, const std::function<int()>& work) {
  if (RefusedWhileRunning() || RefusedWithoutOutDir() || RefusedWithoutArchiver(needsArchiver)) {
    return RunOutcome::Refused();
  }
  return RunOutcome::Ran(RunBusy(work));
}

// Every exception from work is caught before LeaveBusy, so EnterBusy and LeaveBusy always pair.
// The error box is shown after the busy state has ended, and the result becomes kResultFailed.
int TAppCore::RunBusy(const std::function<int()>& work) {
  EnterBusy();
  int result = kResultFailed;
  std::string unexpected;
  try {
    result = work();
  } catch (const std::exception& e) {
    unexpected = e.what();
  } catch (...) {
    unexpected = "不明なエラー";
  }
  LeaveBusy();
  if (!unexpected.empty()) {
    host_.error("予期しないエラーが発生しました。\r\n\r\n" + unexpected);
    return kResultFailed;
  }
  return result;
}

bool TAppCore::RefusedWhileRunning() {
  if (!Running()) return false;
  // A nested run would share the run figures and the cancel flag with the running one.
  host_.warn("現在、他の処理を実行中です。\r\n処理の終了後に再実行して下さい。");
  return true;
}

bool TAppCore::RefusedWithoutOutDir() {
  if (!config_.OutDir[0].empty()) return false;
  host_.warn("出力用【代表フォルダ】が指定されていません。\r\n\r\n"
             "「オプション設定」で指定を行って下さい。");
  return true;
}

bool TAppCore::RefusedWithoutArchiver(bool needsArchiver) {
  if (!needsArchiver || !config_.LegLzhOut || archiverAvailable_()) return false;
  host_.error(std::string(kArchiverMissingMessage));
  return true;
}

// Checks run in a fixed order: a run already going, the output folder, the page inputs (page runs
// only), the archiver, then an unknown kind. The first refusal warns and stops the rest. The timer
// page has no row, yet it passes, and DoWork then returns kResultOk.
bool TAppCore::RefusedBeforeRun(std::uint8_t kind, const RunKindRow* row, bool checkPage) {
  if (RefusedWhileRunning() || RefusedWithoutOutDir()) return true;
  if (checkPage) {
    std::string refusal = CheckRunInput(Inputs);
    if (!refusal.empty()) {
      host_.warn(refusal);
      return true;
    }
  }
  if (RefusedWithoutArchiver(row && row->needsArchiver)) return true;
  bool timerPage = kind == kRunByPage && Inputs.activePage == RunPage::Timer;
  if (!row && !timerPage) {
    host_.warn("この処理はこのバージョンでは使用できません。");
    return true;
  }
  return false;
}

void TAppCore::EnterBusy() {
  context_->BeginRun();
  events_->runningChanged(true);
  host_.setStatus(kRunningStatus);
  host_.setBusy(true);
}

void TAppCore::LeaveBusy() {
  RefreshOutDirList();
  host_.setStatus("");
  context_->EndRun();
  events_->runningChanged(false);
  host_.setBusy(false);
}

int TAppCore::DoWork(const RunKindRow* row, bool byStartButton, const RunOrder& order) {
  if (!row) return kResultOk;  // the timer page: nothing to run
  // The alternative headline is used only when the start button ran the kind and the row defines
  // one. For example, kind 11 logs its database-update headline from the start button and its
  // plain headline otherwise.
  bool otherHeadline = byStartButton && row->startButtonHeadline;
  context_->AddLog(otherHeadline ? row->startButtonHeadline : row->headline, 0, 0);
  return row->work(*this, order);
}

void TAppCore::LogOutcome(const RunKindRow* row, int result) {
  RunContext& context = *context_;
  if (result != kResultOk) {
    context.AddLog("*** 正常に取得できませんでした", 1, 0);
  } else {
    const RunFigures& figures = context.Figures();
    // With no row (the timer page) there is no extra time line; only the download time is logged.
    ExtraTimeLine extra = row ? row->extraTime : ExtraTimeLine::None;
    context.AddLog("> 処理終了", 1, 0);
    context.AddLog("  ﾀﾞｳﾝﾛｰﾄﾞ : " + ElapsedText(figures.DownloadTime) + " sec", 0, 0);
    if (extra == ExtraTimeLine::Convert) {
      context.AddLog("  変換処理 : " + ElapsedText(figures.ConvertTime) + " sec", 0, 0);
    }
    if (extra == ExtraTimeLine::Update) {
      context.AddLog("  更新処理 : " + ElapsedText(figures.UpdateTime) + " sec", 0, 0);
    }
  }
  context.AddLog(kDashes, 1, 1);
}
