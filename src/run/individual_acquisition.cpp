/*
 * Runs the two individual-acquisition pages: stored data chosen by data spec, option and start
 * time, written into output slot 18, and real-time data of a date, or of one race of it, copied
 * into slot 19. The public arrays hold the pages' choices as a code followed by its label.
 * CommonRequest fills the fields both requests share. The stored run checks the output folder, the
 * date, how old it is and whether the option suits the data spec before it requests. The real-time
 * run clears TempDir, requests into it and copies what arrived.
 */
#include "run/individual_acquisition.h"

#include "config/folder_helpers.h"
#include "run/run_context.h"
#include "run/work_copy.h"
#include "util/date_text.h"
#include "util/fixed_width.h"
#include "util/host.h"
#include "util/integer_text.h"
#include "util/local_time.h"
#include "util/result_codes.h"

#include <chrono>
#include <optional>

// Each entry is the four-character data spec, a space, then its label.
const std::array<std::string_view, 13> kIndividualStoredKinds{
    "TOKU 特別登録馬情報",
    "RACE レース情報",
    "DIFN 蓄積系ソフト用 蓄積情報",
    "BLDN 蓄積系ソフト用 血統情報",
    "SLOP 坂路調教情報",
    "YSCH 開催スケジュール",
    "TCVN 非蓄積系ソフト用 補てん情報（特別登録馬情報補てん）",
    "RCVN 非蓄積系ソフト用 補てん情報（レース情報補てん）",
    "SNPN 出走時点情報",
    "HOSN 競走馬市場取引価格情報",
    "HOYU 馬名の意味由来情報",
    "COMM 各種解説情報",
    "MING 蓄積系ソフト用 マイニング情報",
};

// Option n is at index n - 1; OptionAllowed takes the number itself, 1 to 4.
const std::array<std::string_view, 4> kIndividualOptions{"1：通常", "2：今週", "3：セットアップ",
                                                         "4：セット（CD無）"};

// IsDayLevelRealtimeKind reads positions in this array, so reordering it means updating that
// switch.
const std::array<std::string_view, 16> kIndividualRealtimeKinds{
    "0B12 速報レース情報",
    "0B30 速報オッズ（全賭式）",
    "0B31 速報オッズ（単複枠）",
    "0B32 速報オッズ（馬連）",
    "0B33 速報オッズ（ワイド）",
    "0B34 速報オッズ（馬単）",
    "0B35 速報オッズ（３連複）",
    "0B36 速報オッズ（３連単）",
    "0B20 速報票数（全賭式）",
    "0B11 速報馬体重",
    "0B14 速報開催情報",
    "0B13 速報タイム型データマイニング予想",
    "0B17 速報対戦型データマイニング予想",
    "0B41 時系列オッズ（単複枠）",
    "0B42 時系列オッズ（馬連）",
    "0B51 速報重勝式（WIN5）",
};

const std::array<std::string_view, 10> kIndividualCourses{
    "札幌", "函館", "福島", "新潟", "東京", "中山", "中京", "京都", "阪神", "小倉"};

namespace {

constexpr int kStoredSlot = 18;
constexpr int kRealtimeSlot = 19;
// Only a date more than 31 days back asks: 31 days ago goes ahead without a question, 32 days ago
// asks.
constexpr std::chrono::days kLongAgo{31};

constexpr const char* kLongAgoQuestion =
    "31日以上前の日付が指定されました。\r\n\r\nデータ種別によってはDLするデータ量が多くなる\r\n"
    "可能性があります。\r\nよろしいですか？";

// What both pages put into the request besides their own fields.
JVLINK_PARA CommonRequest(const TConfig& config, const std::string& dataSpec,
                          const std::string& outDir) {
  JVLINK_PARA request;
  request.DataSpec = dataSpec;
  request.UseRecFilter = false;
  request.DateFrom = "00000000";
  request.DateTo = "99999999";
  request.StopAfterDateTo = config.IgnoreShuseiData;
  request.OutDir = outDir;
  request.NamingPattern = config.NamingPattern;
  return request;
}

// Tells the page, when it gave a callback, that its date was refused; the result is always
// kResultFailed.
int RefuseDate(const std::function<void()>& dateRefused) {
  if (dateRefused) dateRefused();
  return kResultFailed;
}

}  // namespace

// Data specs not named in a list are allowed with that option. For example, "SLOP" with option 2
// gives false, and "SLOP" with option 1 gives true. Any option outside 1 to 4 is refused for every
// spec.
bool OptionAllowed(const std::string& dataSpec, int option) {
  auto isOneOf = [&dataSpec](std::initializer_list<std::string_view> specs) {
    for (std::string_view kind : specs) {
      if (kind == dataSpec) return true;
    }
    return false;
  };
  switch (option) {
    case 1:
      return !isOneOf({"TCVN", "RCVN"});
    case 2:
      return !isOneOf({"DIFN", "BLDN", "SLOP", "YSCH", "HOSN", "HOYU", "COMM"});
    case 3:
    case 4:
      return !isOneOf({"TOKU", "TCVN", "RCVN"});
    default:
      return false;
  }
}

// Indexes 0, 9, 10, 11, 12 and 15 are 0B12, 0B11, 0B14, 0B13, 0B17 and 0B51 in
// kIndividualRealtimeKinds; every other index gives false.
bool IsDayLevelRealtimeKind(int index) {
  switch (index) {
    case 0:
    case 9:
    case 10:
    case 11:
    case 12:
    case 15:
      return true;
    default:
      return false;
  }
}

int RunIndividualStored(RunContext& context, const StoredOrder& order,
                        const std::function<void()>& dateRefused) {
  if (context.EnsureOutDir(kStoredSlot) != kResultOk) return kResultFailed;
  Host& host = context.host();

  // The date is the first 8 characters of fromTime; one that does not parse, or has a year below
  // 1, is refused.
  std::optional<std::chrono::year_month_day> date = ParseDate8(CutField(order.fromTime, 1, 8));
  if (!date || date->year() < std::chrono::year{1}) {
    host.warn("日付が不正です");
    return RefuseDate(dateRefused);
  }
  // A date in the future gives a negative difference and is never asked about.
  std::chrono::sys_days today{LocalToday()};
  if (today - std::chrono::sys_days{*date} > kLongAgo &&
      host.ask(kLongAgoQuestion) != Answer::Yes) {
    return RefuseDate(dateRefused);
  }

  // A mismatched option fails without calling dateRefused, because the date itself was accepted.
  if (!OptionAllowed(order.dataSpec, order.option)) {
    host.warn("パラメタ整合性エラー\r\n\r\nデータ種別「" + order.dataSpec + "」にオプション「" +
              std::to_string(order.option) + "」は指定できません");
    return kResultFailed;
  }

  JVLINK_PARA request =
      CommonRequest(context.config(), order.dataSpec, context.config().GetOutDir(kStoredSlot));
  request.FromTime = order.fromTime;
  request.Option = order.option;
  // The file names carry the data spec, the record spec, the option and the start time.
  request.NameParts = {"DS", "RS", "OP", "FT", ""};

  context.AddLog("> ダウンロード", 1, 1);
  return context.Stored(request);
}

int RunIndividualRealtime(RunContext& context, const RealtimeOrder& order) {
  if (context.EnsureOutDir(kRealtimeSlot) != kResultOk) return kResultFailed;
  const TConfig& config = context.config();

  // The download goes to TempDir first; only CopyWorkFiles puts the files into slot 19.
  JVLINK_PARA request = CommonRequest(config, order.dataSpec, config.TempDir);
  request.Key = order.date;
  // A course of 0 requests the whole day, with the date alone as key; otherwise the key is the
  // date followed by the course and race texts.
  if (order.course > 0) {
    request.RtJyo = DecimalMinDigits(order.course, 2);
    request.RtRace = DecimalMinDigits(order.race, 2);
    request.Key += request.RtJyo + request.RtRace;
  }
  request.NameParts = {"DS", "RS", "KEY", "", ""};
  request.RtDate = order.date;

  // What an earlier request left in the work folder must not be copied with this one's files.
  ClearFolder(context.host(), config.TempDir);
  context.AddLog("> ダウンロード", 1, 1);
  int result = context.Realtime(request);
  if (result != kResultOk) return result;
  // The copy's result is the page's result; no count is kept here.
  return CopyWorkFiles(context, kRealtimeSlot);
}
