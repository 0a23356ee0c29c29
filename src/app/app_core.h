#pragma once
// The application core: what the main window owns and does apart from drawing itself. It holds
// the settings, the JV-Link session, the set definitions, the schedule and the run context,
// starts and closes them in order, and drives every interactive run (StartRun) through its row of
// the run-kind table. The window wraps one core and implements Host and MainWindowEvents; the
// command line uses the same core with its own Host.

#include "app/main_window_events.h"
#include "app/page_inputs.h"
#include "app/run_kind_table.h"
#include "app/run_outcome.h"
#include "config/tconfig.h"
#include "jvlink/jvlink_session.h"
#include "run/run_context.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Host;
class JvLink;
class TLegacy;
class TCustom;
class TCustomDataType;
class TLegacy;
class TdtmdlMain;
class TSchedule;
class TSetDef;
class TTaskController;
class TTaskLog;
class TTaskTimer;
class TTimerRecord;

// The software id given to JV-Link: the provider's two codes, the program and its version.
constexpr const char* kSoftwareId = "SA260401/SD260401/Ostravel/Ver.4.01";

// The status bar's run panel while a run is on.
constexpr const char* kRunningStatus = " ■■■ 処理中 ■■■";

class TAppCore {
 public:
  static constexpr int kOutDirListLimit = 1000;  // names listed of the representative folder

  // Creates the settings object (and the program's folders), the session around `link` and the
  // run context; runs take their work from `runKinds`. Loads nothing: call Start.
  TAppCore(Host& host, const std::string& appDir, std::unique_ptr<JvLink> link,
           const RunKindTable& runKinds = BuiltRunKinds());
  TAppCore(const TAppCore&) = delete;
  TAppCore& operator=(const TAppCore&) = delete;
  ~TAppCore();

  // Start-up in order: settings (saved at once on a first start), the timer's run marker, the
  // set definitions (the default file installed when there are none), the timer tasks, the
  // custom output's supplied definitions installed where missing and the week database
  // connected (created when there is none, its failure reported), JV-Link with the software id
  // and its status text, the quiet flag, the race-day schedule with its lists (or the notice
  // that there is none), the warning about a missing representative folder, ApplySettings, the
  // start page. False when the settings could not be loaded or the set definitions could not
  // be read at all (reported).
  bool Start();
  // The settings' effect on the page inputs and the representative folder's listing; again
  // after the options dialog.
  void ApplySettings();
  // Closing: releases JV-Link, then saves the set definitions, the timer tasks and the settings
  // (unless Start could not load them). The last call on the core; false when saving failed
  // (reported).
  bool Close();

  void SetEvents(MainWindowEvents& events) { events_ = &events; }
  MainWindowEvents& Events() const { return *events_; }

  // The start button (kind 0: the work of the active page) and the menu actions and buttons that
  // pass their kind (8, 11, 12): the active page's input check, then the order from the inputs.
  // Checks, busy state, headline, work, outcome and elapsed times, and the window restored
  // whatever happens.
  RunOutcome StartRun(std::uint8_t kind = kRunByPage);
  // A run whose order the caller built (a menu action with a date range, a command of the
  // command line): the same as StartRun without the page's input check.
  RunOutcome StartOrder(std::uint8_t kind, RunOrder order);
  // One step of a run kind's work on its own (the command line's `legacy convert`): the
  // driver's checks (no other run, the representative folder, the archiver when `needsArchiver`
  // and LZH packing is on), busy state and cancel flag around `work`, without the headline and
  // the outcome lines.
  RunOutcome StartStep(bool needsArchiver, const std::function<int()>& work);
  bool Running() const { return context_->Running(); }
  // The schedule update in its own busy state: refused with the driver's warning while a run is
  // active; the race-day lists refilled when it succeeded. 0 or 9.
  int UpdateSchedule(const std::string& fromDate);
  // The cancel button.
  void Cancel() { context_->RequestCancel(); }

  // timTaskTimer: one tick of the task timer (the window's timer every 10 seconds, or the
  // command line's loop); an unexpected failure is reported.
  void TimerTick();
  // "タスク手動実行": the task numbered `numberText` (counted from 1) in the busy state; refused
  // for a number that is not a task number (below 1 without a message) and while a run is on.
  RunOutcome RunTaskManually(const std::string& numberText);
  // "手動FTP転送": the representative folder uploaded in the busy state; refused without
  // FtpEnabled and while a run is on (it would upload and delete files the run is writing).
  RunOutcome UploadByFtp();
  // "タスク登録・編集" may open the task list: refused with a warning while a task or another run
  // is on (a running task holds its slot, and the list's buttons would be clicked in the middle
  // of it) and when the task file could not be read (the list would save over it).
  bool MayEditTasks();
  // The legacy page's one-click button `n` (0..2, LegSelectAtOnce): its preset on the boxes.
  void SelectLegacyPreset(int n);
  // "現在の指定内容を記憶する" on button `n`: the name (when given) and the boxes as they stand
  // become its preset, saved, and "記憶しました" is shown; the window then applies the settings
  // again (the new caption). False when saving failed (reported).
  bool StoreLegacyPreset(int n, const std::optional<std::string>& name);
  // The legacy menu actions once "処理を開始します。よろしいですか？" was answered Yes: the past
  // results of a date range in the old (kind 7) or old-old layout (kind 10), and every active
  // jockey and trainer (kind 8, after the active page's input check).
  RunOutcome StartLegacyPast(int mode, const std::string& from, const std::string& to);
  RunOutcome StartLegacyActive();

  // "タイマーを有効にする": TimerEnabled, saved at once. False when saving failed (reported).
  bool SetTimerEnabled(bool enabled);

  // The race-day lists of the legacy and real-time pages from the schedule: their first item
  // selected when there is one. At start when the schedule was read, after a successful
  // schedule update and after the options dialog changed the schedule.
  void FillRaceDayLists();

  // Lists the files directly in OutDir[0] (the setting itself, not the fallback), by name.
  void RefreshOutDirList();
  const std::vector<std::string>& OutDirFiles() const { return outDirFiles_; }

  // "出力先ディレクトリのクリア": refused without a representative folder or when it is the
  // program's folder; otherwise asks, then deletes the files directly in it (5 when declined).
  RunOutcome ClearOutDir();

  Host& GetHost() { return host_; }
  TConfig& Config() { return config_; }
  TJVLinkSession& Session() { return *session_; }
  // Created by Start.
  TSetDef& Sets() { return *sets_; }
  TSchedule& Schedule() { return *schedule_; }
  TTaskController& Tasks() { return *tasks_; }
  const TSchedule& Schedule() const { return *schedule_; }
  // "JV-Link : " and the version, or "JV-Link : NG" after a failed initialisation.
  const std::string& LinkStatus() const { return linkStatus_; }

  // The week database, the custom output's definition model and its data type catalogue.
  TdtmdlMain& WeekDb() { return *weekDb_; }
  TCustom& Custom() { return *custom_; }
  const TCustomDataType& CustomDataTypes() const { return *customDataTypes_; }
  // A successful week-database update unchecks "蓄積系データの再取得を行う".
  void UncheckCustomRefetch();

  RunContext& Context() { return *context_; }
  // The legacy converter, for the program's life.
  TLegacy& Legacy() { return *legacy_; }
  const RunFigures& Figures() const { return context_->Figures(); }
  // Whether LZH archives can be written (tests make a build without the packer).
  void SetArchiverCheck(std::function<bool()> available) {
    archiverAvailable_ = std::move(available);
  }

  RunInput Inputs;               // the pages' inputs, as the window last stored them
  bool CloseOnSuccess = false;  // the program was started with "AUTO"

 private:
  RunOutcome Drive(std::uint8_t kind, std::optional<RunOrder> order);
  bool RefusedBeforeRun(std::uint8_t kind, const RunKindRow* row, bool checkPage);
  bool RefusedWhileRunning();
  bool RefusedWithoutOutDir();
  bool RefusedWithoutArchiver(bool needsArchiver);
  // Runs `work` in the busy state; an unexpected failure is reported once the window is
  // restored, and counts as 9.
  int RunBusy(const std::function<int()>& work);
  void EnterBusy();
  void LeaveBusy();
  void StartTimer();
  int DoWork(const RunKindRow* row, bool byStartButton, const RunOrder& order);
  void LogOutcome(const RunKindRow* row, int result);

  Host& host_;
  TConfig config_;
  std::unique_ptr<TJVLinkSession> session_;
  std::unique_ptr<RunContext> context_;
  std::unique_ptr<TLegacy> legacy_;
  std::unique_ptr<TSetDef> sets_;
  std::unique_ptr<TSchedule> schedule_;
  std::unique_ptr<TdtmdlMain> weekDb_;
  std::unique_ptr<TCustom> custom_;
  std::unique_ptr<TCustomDataType> customDataTypes_;
  std::unique_ptr<TTaskLog> taskLog_;
  std::unique_ptr<TTimerRecord> timerRecord_;
  std::unique_ptr<TTaskController> tasks_;
  std::unique_ptr<TTaskTimer> taskTimer_;
  RunKindTable runKinds_;
  MainWindowEvents* events_;
  std::function<bool()> archiverAvailable_;
  std::string linkStatus_;
  std::vector<std::string> outDirFiles_;
  bool settingsLoaded_ = false;
};
