#include "app/app_core.h"

#include "config/folder_helpers.h"
#include "custom/custom_data_type.h"
#include "custom/custom_definition.h"
#include "custom/template_files.h"
#include "custom/week_database.h"
#include "legacy/lzh_packer.h"
#include "legacy/tlegacy.h"
#include "sets/race_day_lists.h"
#include "sets/schedule.h"
#include "sets/schedule_update.h"
#include "sets/set_def.h"
#include "timer/task_controller.h"
#include "timer/task_log.h"
#include "timer/task_timer.h"
#include "timer/timer_record.h"
#include "util/host.h"
#include "util/local_time.h"
#include "util/result_codes.h"

#include <algorithm>
#include <limits>

namespace {

constexpr const char* kNoOutDirAtStart =
    "【 Ostravel 】\r\n\r\n現在、「データ出力先フォルダ」が設定されていません。\r\n\r\n"
    "起動後、「オプション設定」にて、\r\n「データ出力先フォルダ」を設定して下さい。";

// The window's no-op defaults, for cores without a window.
MainWindowEvents& NoEvents() {
  static MainWindowEvents none;
  return none;
}

}  // namespace

TAppCore::TAppCore(Host& host, const std::string& appDir, std::unique_ptr<JvLink> link,
                   const RunKindTable& runKinds)
    : Inputs(InitialRunInput(LocalToday())),
      host_(host),
      config_(host, appDir),
      session_(std::make_unique<TJVLinkSession>(std::move(link), host)),
      context_(std::make_unique<RunContext>(host, config_, *session_)),
      legacy_(std::make_unique<TLegacy>(*context_)),
      weekDb_(std::make_unique<TdtmdlMain>(host)),
      custom_(std::make_unique<TCustom>(host)),
      customDataTypes_(std::make_unique<TCustomDataType>()),
      taskLog_(std::make_unique<TTaskLog>(host, config_, WallNow)),
      runKinds_(runKinds),
      events_(&NoEvents()),
      archiverAvailable_(LzhPackerAvailable) {}

TAppCore::~TAppCore() = default;

bool TAppCore::Start() {
  settingsLoaded_ = LoadOrCreateSettings(config_);
  timerRecord_ =
      std::make_unique<TTimerRecord>(host_, config_.AppDir + "/" + kTimerRecordFileName);
  InstallDefaultSetDef(config_.AppDir, kSuppliedSetDefDefault);
  sets_ = std::make_unique<TSetDef>(host_, config_.AppDir);
  sets_->Load();
  bool setsReadable = !sets_->FileUnreadable();
  StartTimer();
  InstallCustomTemplates(config_.TemplateDir, kSuppliedTemplateDir);
  weekDb_->ConnectWeekDatabase(config_.DbDir);
  // The quiet flag is set only after JVInit, so that its failure is always shown.
  bool linked = session_->InitLink(kSoftwareId) == kJvOk;
  linkStatus_ = linked ? "JV-Link : " + session_->LinkVersion() : "JV-Link : NG";
  session_->SetQuiet(config_.ControlPopup);
  schedule_ = std::make_unique<TSchedule>(config_, host_);
  if (schedule_->Loaded) {
    FillRaceDayLists();
  } else {
    host_.info(kNoScheduleNotice);
  }
  if (config_.OutDir[0].empty()) host_.warn(kNoOutDirAtStart);
  ApplySettings();
  Inputs.activePage = StartPage(config_);
  return settingsLoaded_ && setsReadable;
}

void TAppCore::ApplySettings() {
  LegacyPageInput& legacy = Inputs.legacy;
  if (!config_.LegKyuKyu) {
    legacy.checkLegDenmaKK = legacy.checkLegSeisekiKK = false;
    legacy.checkLegKishuKK = legacy.checkLegChokyoshiKK = false;
  }
  // First-run horses come with the race cards unless the cards are written alone.
  if (config_.LegDenmaType == 0) legacy.checkLegHatsu = false;
  Inputs.rtd.layoutIndex = config_.RealTimeDefault;
  RefreshOutDirList();
}

bool TAppCore::Close() {
  session_.reset();
  // A file that could not be read at all is not saved over (Save would refuse, once more aloud).
  bool setsSaved = !sets_ || sets_->FileUnreadable() || sets_->Save();
  // A settings file that failed to load is not overwritten with the part of it that was read; a
  // task file that could not be read at all is not saved over either.
  bool tasksSaved = !tasks_ || tasks_->FileUnread() || tasks_->SaveTasks() == kResultOk;
  bool settingsSaved = !settingsLoaded_ || config_.SaveSettings();
  return settingsSaved && setsSaved && tasksSaved;
}

void TAppCore::UncheckCustomRefetch() {
  Inputs.custom.refetch = false;
  events_->customInputsChanged();
}

void TAppCore::FillRaceDayLists() {
  int items = static_cast<int>(RaceDayListItems(*schedule_).size());
  Inputs.legacy.raceDayCount = items;
  Inputs.legacy.selectedRaceDay = items > 0 ? 0 : -1;
  Inputs.rtd.selectedRaceDay = items > 0 ? 0 : -1;
  events_->raceDayListsChanged();
}

int TAppCore::UpdateSchedule(const std::string& fromDate) {
  if (RefusedWhileRunning()) return kResultFailed;
  int result = RunBusy([&] { return ::UpdateSchedule(*context_, *schedule_, fromDate); });
  if (result == kResultOk) FillRaceDayLists();
  return result;
}

void TAppCore::RefreshOutDirList() {
  // By name, not in the system's order: the first names of the whole folder when it holds more.
  TFileList list(std::numeric_limits<std::uint16_t>::max());
  list.Collect(config_.OutDir[0], "*.*");
  outDirFiles_.clear();
  for (std::size_t i = 0; i < list.Count(); ++i) outDirFiles_.push_back(list.NameAt(i));
  std::sort(outDirFiles_.begin(), outDirFiles_.end());
  if (outDirFiles_.size() > kOutDirListLimit) outDirFiles_.resize(kOutDirListLimit);
  events_->outDirListChanged();
}

RunOutcome TAppCore::ClearOutDir() {
  const std::string folder = config_.OutDir[0];
  if (folder.empty()) {
    host_.warn("代表出力先フォルダが設定されていません。");
    return RunOutcome::Refused();
  }
  if (SameFolder(folder, config_.AppDir)) {
    host_.warn("代表出力先フォルダにプログラムのあるフォルダが\r\n指定されています。\r\n"
               "「オプション設定」で専用のフォルダを指定し直して下さい。");
    return RunOutcome::Refused();
  }
  if (host_.askDefaultNo("以下の代表出力先フォルダに存在するファイルをすべて削除します。\r\n\r\n" +
                         folder + "\r\n\r\nよろしいですか？") != Answer::Yes) {
    return RunOutcome::Ran(kResultCancelled);
  }
  int result = ClearFolder(host_, folder);
  RefreshOutDirList();
  return RunOutcome::Ran(result);
}
