/*
 * Runs the real-time requests of one race day and turns their output into files. RtdKind ties each
 * data spec to its summary line, its old-layout converter and its counter in RtdCounts. RunRtd
 * checks the choice, runs RunRequest for every data kind, course and race, then the payouts, then
 * logs one summary line per kind. RunRequest builds the request, clears TempDir, fetches, and then
 * either converts (old layout) or copies the received per-record files into slot 16, adding to the
 * kind's counter. ConvertRtdStep runs only the conversion step on files already in the working
 * folder.
 */
#include "realtime/rtd_run.h"

#include "config/folder_helpers.h"
#include "jvlink/record_file_name.h"
#include "legacy/rtd_writer.h"
#include "run/run_context.h"
#include "run/work_copy.h"
#include "util/host.h"
#include "util/result_codes.h"

#include <filesystem>

namespace {

// A data kind of the run: its code, its summary line and where its output is counted.
struct RtdKind {
  const char* dataSpec;
  const char* summary;
  // The old-layout converter; it adds what it writes to the counter passed in.
  int (*convert)(RunContext& run, std::int32_t& written);
  // A pointer to member, so RunRequest and LogSummary reach the same counter of any RtdCounts.
  std::int32_t RtdCounts::*count;
};

constexpr RtdKind kOdds{"0B30", "> 速報オッズ出力 = ", ConvertRtdOdds, &RtdCounts::RtdOddsCount};
constexpr RtdKind kJikei1{"0B41", "> 時系列（単複枠）出力 = ", ConvertRtdJikei1,
                          &RtdCounts::RtdJikei1Count};
constexpr RtdKind kJikei2{"0B42", "> 時系列（馬連）出力 = ", ConvertRtdJikei2,
                          &RtdCounts::RtdJikei2Count};
constexpr RtdKind kHaito{"0B12", "> 速報払戻金出力 = ", ConvertRtdHaito,
                         &RtdCounts::RtdHaitoCount};

// Jikei2, and any other value, falls through to kJikei2; kHaito is never returned, because payouts
// use kHaito directly.
const RtdKind& KindOf(RtdDataKind kind) {
  switch (kind) {
    case RtdDataKind::Odds:
      return kOdds;
    case RtdDataKind::Jikei1:
      return kJikei1;
    case RtdDataKind::Jikei2:
      break;
  }
  return kJikei2;
}

JVLINK_PARA RequestOf(const TConfig& config, RtdLayout layout, const RtdKind& kind,
                      const RtdRace& race) {
  const bool old = layout == RtdLayout::Old;
  JVLINK_PARA request;
  request.DataSpec = kind.dataSpec;
  // The date followed by the course and race texts; the payouts request passes empty course and
  // race, so its key is the date alone.
  request.Key = race.date + race.course + race.race;
  request.UseRecFilter = false;
  request.DateFrom = "00000000";
  request.DateTo = "99999999";
  request.StopAfterDateTo = config.IgnoreShuseiData;
  request.OutDir = config.TempDir;
  // The old layout leaves out the "KEY" part of the file names.
  request.NameParts = {"DS", "RS", old ? "" : "KEY", "", ""};
  request.RtDate = race.date;
  request.RtJyo = race.course;
  request.RtRace = race.race;
  // The old layout finds its input under the fixed names of pattern 1 ("S_0B30_O1.txt").
  request.NamingPattern = old ? 0 : config.NamingPattern;
  return request;
}

// The payouts' per-record file, whatever name the naming pattern gave it, into slot 16.
int CopyPayouts(RunContext& context, const JVLINK_PARA& request, std::int32_t& count) {
  // The HR per-record file under whatever name RecordFileName derives from the request.
  const std::string path = RecordFileName(request, true, "HR");
  std::error_code ignored;
  if (!std::filesystem::exists(path, ignored)) {
    context.AddLog("> 払戻金（HR）のデータがありません", 0, 0);
    // A missing HR file is logged and leaves the counter unchanged.
    return kResultNoData;
  }
  if (CopyWorkFile(context, path, kSlotRtdJvData) != kResultOk) return kResultFailed;
  ++count;
  return kResultOk;
}

int RunRequest(RunContext& context, RtdLayout layout, const RtdKind& kind, const RtdRace& race,
               RtdCounts& counts) {
  const TConfig& config = context.config();
  const JVLINK_PARA request = RequestOf(config, layout, kind, race);
  // Files of an earlier request must not be taken for this one's.
  if (ClearFolder(context.host(), config.TempDir) != kResultOk) return kResultFailed;
  const bool old = layout == RtdLayout::Old;
  context.AddLog(old ? "> 必要ファイルのダウンロード" : "> ダウンロード", 1, 1);
  // A failed download is returned as it is, with nothing counted.
  int result = context.Realtime(request);
  if (result != kResultOk) return result;

  // The kind's counter in the caller's counts, which the converter or the copy adds to.
  std::int32_t& count = counts.*kind.count;
  if (old) {
    context.AddLog("> 変換処理", 1, 0);
    return kind.convert(context, count);
  }
  // Compared by address, so only the kHaito object copies just its HR file.
  if (&kind == &kHaito) return CopyPayouts(context, request, count);
  // Every per-record file counts: one race of 0B30 gives one file per record type.
  int copied = 0;
  result = CopyWorkFiles(context, kSlotRtdJvData, &copied);
  // copied is added whatever result says, so files copied before a failure still count.
  count += copied;
  return result;
}

// What the choice lacks, checked in this order; empty when it is complete.
std::string MissingChoice(const RtdOrder& order) {
  // Checked in this order, so only the first thing missing is reported.
  if (order.kinds.empty()) return "データ種別が選択されていません";
  if (order.courses.empty()) return "競馬場が選択されていません";
  if (order.races.empty()) return "レース番号が選択されていません";
  return "";
}

// Every data kind of every course of every race; 5 when a cancel ended them.
int RunRaces(RunContext& context, const RtdOrder& order, RtdLayout layout, RtdCounts& counts) {
  // All courses and races of one kind are done before the next kind starts.
  for (RtdDataKind kind : order.kinds) {
    for (const std::string& course : order.courses) {
      for (const std::string& race : order.races) {
        // Checked before each request, so a request already running completes first.
        if (context.CancelRequested()) {
          context.AddLog("> キャンセル - 処理中断", 1, 0);
          return kResultCancelled;
        }
        // The result is dropped: a failed request shows only in its log lines, and the loop goes
        // on.
        RunRequest(context, layout, KindOf(kind), {order.date, course, race}, counts);
      }
    }
  }
  return kResultOk;
}

void LogSummary(RunContext& context, const RtdKind& kind, const RtdCounts& counts) {
  context.AddLog(kind.summary + std::to_string(counts.*kind.count) + "ファイル", 0, 0);
}

}  // namespace

int RunRtd(RunContext& context, const RtdOrder& order, RtdLayout layout) {
  // Slot 17 holds the old layout's ".rtd" files and slot 16 the JV-Data copies.
  if (context.EnsureOutDir(layout == RtdLayout::Old ? kSlotRtdOld : kSlotRtdJvData) !=
      kResultOk) {
    return kResultFailed;
  }
  // With payouts chosen, empty kinds, courses or races are not reported; the loops simply run
  // nothing.
  if (!order.payouts) {
    const std::string missing = MissingChoice(order);
    if (!missing.empty()) {
      // With ControlPopup set, the message goes to the log instead of a warning box.
      if (context.config().ControlPopup) {
        context.AddLog(missing, 0, 0);
      } else {
        context.host().warn(missing);
      }
      return kResultFailed;
    }
  }

  RtdCounts counts;
  // A cancel ends the races; the payouts still come, and a further press cancels them.
  if (RunRaces(context, order, layout, counts) == kResultCancelled) context.ClearCancel();
  // The payouts log line appears only when their request succeeded.
  if (order.payouts && RunRtdHaito(context, layout, order.date, counts) == kResultOk) {
    context.AddLog("> 速報払戻金出力", 1, 0);
  }

  context.AddLog("", 0, 0);
  for (RtdDataKind kind : order.kinds) LogSummary(context, KindOf(kind), counts);
  if (order.payouts) LogSummary(context, kHaito, counts);
  return kResultOk;
}

int RunRtdOdds(RunContext& context, RtdLayout layout, const RtdRace& race, RtdCounts& counts) {
  return RunRequest(context, layout, kOdds, race, counts);
}

int RunRtdJikei1(RunContext& context, RtdLayout layout, const RtdRace& race, RtdCounts& counts) {
  return RunRequest(context, layout, kJikei1, race, counts);
}

int RunRtdJikei2(RunContext& context, RtdLayout layout, const RtdRace& race, RtdCounts& counts) {
  return RunRequest(context, layout, kJikei2, race, counts);
}

// Course and race stay empty, so the request's key and its RtJyo and RtRace cover the whole day.
int RunRtdHaito(RunContext& context, RtdLayout layout, const std::string& date,
                RtdCounts& counts) {
  return RunRequest(context, layout, kHaito, {date, "", ""}, counts);
}

int ConvertRtdStep(RunContext& context, const std::string& dataSpec) {
  // The spec is matched against all four kinds, payouts included; an unknown spec returns
  // kResultFailed without a log line.
  for (const RtdKind* kind : {&kOdds, &kJikei1, &kJikei2, &kHaito}) {
    if (dataSpec != kind->dataSpec) continue;
    if (context.EnsureOutDir(kSlotRtdOld) != kResultOk) return kResultFailed;
    context.AddLog("> 変換処理", 1, 0);
    // Fresh counts, so the summary shows only what this conversion wrote.
    RtdCounts counts;
    int result = kind->convert(context, counts.*kind->count);
    context.AddLog("", 0, 0);
    LogSummary(context, *kind, counts);
    return result;
  }
  return kResultFailed;
}
