// Legacy conversion benchmark: the race cards with their horses, and the results with their vote
// counts and odds, in the old and the old-old layout, of every race day of a generated week,
// converted from the per-record files a weekly run downloads. The files are made once, from a
// `jvgen --scale 10` store through the JV-Link emulator and the session; each conversion is
// timed against `LC_ALL=C sort` of the files it reads in the same run, and its peak memory is
// set against the size of those files.
// Then the whole weekly run of every box of the legacy page on the same store: downloads from the
// emulator at pace 0, conversions and LZH packing, timed against `cat` of the store's files. The
// packing time is the difference between the run with archives and the run with copies.
//
//   bench_legacy [--scale N] [--lzh] [--dir DIR] [--keep]
//       placed as copies, or with --lzh as archives; --keep leaves the work folder (for profiling
//       the conversion process on its own)
//   bench_legacy --convert PROGRAM INPUT OUT LZH card DATE...   (internal: the conversions)
//   bench_legacy --convert PROGRAM INPUT OUT LZH results
//   bench_legacy --week PROGRAM STORE TEMP OUT LZH KIJUN END DATE...   (internal: a weekly run)

#include "bench_process.h"
#include "calendar.h"
#include "generator.h"
#include "jvlink/emulator_settings.h"
#include "jvlink/jvlink_emulator.h"
#include "jvlink/jvlink_session.h"
#include "legacy/legacy_convert.h"
#include "legacy/legacy_run.h"
#include "run/run_context.h"
#include "util/date_text.h"
#include "util/file_io.h"
#include "util/stderr_host.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The per-record files each conversion reads.
const std::vector<std::string> kCardInputs = {"RACE_RA", "RACE_SE", "RCVN_RC",
                                              "RCVN_RA", "RCVN_SE", "RCVN_UM"};
const std::vector<std::string> kResultsInputs = {"RACE_RA", "RACE_SE", "RACE_HR", "RCVN_RC",
                                                 "RACE_H1", "RACE_O1", "RACE_O2", "RACE_O3",
                                                 "RACE_O4", "RACE_O5"};

int Convert(const std::vector<std::string>& args) {
  StderrHost host;
  TConfig config(host, args[0]);
  config.TempDir = args[1];
  config.OutDir[0] = args[2];
  config.LegLzhOut = args[3] == "1";
  config.LegDenmaType = 0;
  TJVLinkSession session(std::make_unique<JvLinkEmulator>(args[0]), host);
  RunContext run(host, config, session);
  TLegacy legacy(run);
  bool ok = true;
  if (args[4] == "results") {
    LegacyConvertOrder order{LegacyConvertKind::Results, {}, kModeOld | kModeOldOld};
    ok = RunLegacyConvert(legacy, order) == 0;
  }
  for (std::size_t i = 5; i < args.size() && args[4] == "card"; ++i) {
    LegacyConvertOrder order{LegacyConvertKind::Card, args[i], kModeOld | kModeOldOld};
    ok = RunLegacyConvert(legacy, order) == 0 && ok;
  }
  PrintPeakResident();
  return ok ? 0 : 1;
}

// The weekly legacy run of every box, on a fresh program folder; prints its download and
// conversion times in milliseconds.
int RunWeek(const std::vector<std::string>& args) {
  StderrHost host;
  const std::string program = args[0];
  if (!SaveEmulatorSettings(program, {args[1], 0})) return 1;
  TConfig config(host, program);
  config.TempDir = args[2];
  config.OutDir[0] = args[3];
  config.LegLzhOut = args[4] == "1";
  config.LegDenmaType = 1;  // the race card alone, so that the first-run horses are offered
  config.LegKyuKyu = true;
  TJVLinkSession session(std::make_unique<JvLinkEmulator>(program), host);
  session.SetPollInterval(std::chrono::milliseconds(0));
  if (session.InitLink("SA000000/SD000000/Ostravel/Ver.4.01") != kJvOk) return 1;
  RunContext run(host, config, session);
  TLegacy legacy(run);
  LegacyOrder order;
  for (bool LegacyBoxes::*box :
       {&LegacyBoxes::checkLegDenma, &LegacyBoxes::checkLegDenmaKK, &LegacyBoxes::checkLegKishu,
        &LegacyBoxes::checkLegKishuKK, &LegacyBoxes::checkLegChokyoshi,
        &LegacyBoxes::checkLegChokyoshiKK, &LegacyBoxes::checkLegChiho,
        &LegacyBoxes::checkLegHatsu, &LegacyBoxes::checkLegSeiseki,
        &LegacyBoxes::checkLegSeisekiKK, &LegacyBoxes::checkLegMasKyosoba,
        &LegacyBoxes::checkLegMasKishu, &LegacyBoxes::checkLegMasChokyoshi,
        &LegacyBoxes::checkLegTokuUma, &LegacyBoxes::checkLegTokuKyosoba,
        &LegacyBoxes::checkLegSchedule, &LegacyBoxes::checkLegDenmaAll}) {
    order.boxes.*box = true;
  }
  order.kijunDate = args[5];
  order.endDate = args[6];
  order.raceDays.assign(args.begin() + 7, args.end());
  run.BeginRun();
  // The wall clock of the store: the local results of its last seven days.
  const LocalDateTime storeNow{std::chrono::year(2026) / 6 / 15, 15, 0, 0};
  const int result = RunLegacy(legacy, order, [storeNow] { return storeNow; });
  if (result != 0) {
    // What went wrong, as the run logged it.
    for (const std::string& line : static_cast<MemoryLogPane&>(host.mainLog()).lines()) {
      std::fprintf(stderr, "%s\n", line.c_str());
    }
  }
  std::printf("week: %lld %lld\n", static_cast<long long>(run.Figures().DownloadTime.count()),
              static_cast<long long>(run.Figures().ConvertTime.count()));
  return result;
}

// This week's RACE and RCVN data of the store, as the weekly run asks for it.
bool Fetch(const fs::path& program, const fs::path& store, const fs::path& input) {
  StderrHost host;
  TJVLinkSession session(std::make_unique<JvLinkEmulator>(program.string(), store.string()),
                         host);
  session.SetPollInterval(std::chrono::milliseconds(0));
  if (session.InitLink("SA000000/SD000000/Ostravel/Ver.4.01") != kJvOk) return false;
  for (const char* kind : {"RACE", "RCVN"}) {
    JVLINK_PARA request;
    request.DataSpec = kind;
    request.FromTime = "20260611000000";
    request.Option = 2;
    request.OutDir = input.string();
    request.NameParts = {"DS", "RS", "", "", ""};
    if (session.OpenStored(request) != kRequestDone) return false;
  }
  return true;
}

// The race days of the file; with `kind`, only those with races of that data kind.
std::vector<std::string> RaceDays(const fs::path& raceFile, char kind = 0) {
  std::set<std::string> days;
  std::optional<std::vector<std::string>> lines = ReadTextLines(raceFile.string());
  for (const std::string& line : lines.value_or(std::vector<std::string>{})) {
    if (line.size() >= 19 && (kind == 0 || line[2] == kind)) days.insert(line.substr(11, 8));
  }
  return {days.begin(), days.end()};
}

struct Measured {
  std::uintmax_t inputBytes = 0;
  SpawnedRun sort{1e9, 1e9};
  SpawnedRun convert{1e9, 1e9};
  long peakKiB = 0;
  bool complete = true;
};

void KeepBest(SpawnedRun& best, const SpawnedRun& run) {
  best.seconds = std::min(best.seconds, run.seconds);
  best.cpuSeconds = std::min(best.cpuSeconds, run.cpuSeconds);
}

// Best of five runs each, after a sync, with the output folder emptied before each conversion:
// `kind` ("card" or "results", with `days` for the cards) against sort of `inputs`.
Measured Measure(const fs::path& work, const std::vector<std::string>& inputs,
                 const std::string& kind, const std::vector<std::string>& days, bool lzh) {
  Measured m;
  std::vector<std::string> sortArgs{"env", "LC_ALL=C", "sort"};
  for (const std::string& name : inputs) {
    fs::path file = work / "input" / (name + ".txt");
    m.inputBytes += fs::file_size(file);
    sortArgs.push_back(file.string());
  }
  std::vector<std::string> convertArgs{"/proc/self/exe", "--convert", (work / "program").string(),
                                       (work / "input").string(), (work / "out").string(),
                                       lzh ? "1" : "0", kind};
  convertArgs.insert(convertArgs.end(), days.begin(), days.end());
  for (int round = 0; round < 5; ++round) {
    ::sync();
    SpawnedRun sort = Spawn(sortArgs, (work / "sort.out").string());
    m.complete = m.complete && sort.ok;
    KeepBest(m.sort, sort);
    fs::remove(work / "sort.out");

    fs::remove_all(work / "out");
    fs::create_directories(work / "out");
    ::sync();
    std::string report = (work / "convert.out").string();
    SpawnedRun convert = Spawn(convertArgs, report);
    m.complete = m.complete && convert.ok;
    KeepBest(m.convert, convert);
    m.peakKiB = std::max(m.peakKiB, ReadPeakResident(report));
  }
  return m;
}

void Report(const char* what, std::size_t days, bool lzh, const Measured& m) {
  double mib = static_cast<double>(m.inputBytes) / (1 << 20);
  double peakMiB = static_cast<double>(m.peakKiB) / 1024;
  double ratio = m.convert.seconds / m.sort.seconds;
  double cpuRatio = m.convert.cpuSeconds / m.sort.cpuSeconds;
  double memory = peakMiB / mib;
  std::printf("legacy: %s (both layouts) of %zu race days, placed %s; "
              "targets: ratio to sort <= 1.5, peak <= 3 x input\n",
              what, days, lzh ? "as LZH archives" : "as copies");
  std::printf("input %.1f MiB\n"
              "wall  sort %6.3f s  convert %6.3f s  ratio %4.2f %s\n"
              "cpu   sort %6.3f s  convert %6.3f s  ratio %4.2f %s\n"
              "peak  %.1f MiB = %4.2f x input %s%s\n",
              mib, m.sort.seconds, m.convert.seconds, ratio, ratio <= 1.5 ? "(ok)" : "(over 1.5)",
              m.sort.cpuSeconds, m.convert.cpuSeconds, cpuRatio,
              cpuRatio <= 1.5 ? "(ok)" : "(over 1.5)", peakMiB, memory,
              memory <= 3 ? "(ok)" : "(over 3)", m.complete ? "" : "  A RUN FAILED");
}

struct WeekRun {
  SpawnedRun total{1e9, 1e9};
  double downloadSeconds = 1e9;
  double convertSeconds = 1e9;
};

// The download and conversion times a weekly run printed.
bool ReadWeekFigures(const std::string& stdoutPath, double& download, double& convert) {
  std::optional<std::vector<std::string>> lines = ReadTextLines(stdoutPath);
  for (const std::string& line : lines.value_or(std::vector<std::string>{})) {
    long long downloadMs = 0;
    long long convertMs = 0;
    if (std::sscanf(line.c_str(), "week: %lld %lld", &downloadMs, &convertMs) == 2) {
      download = static_cast<double>(downloadMs) / 1000;
      convert = static_cast<double>(convertMs) / 1000;
      return true;
    }
  }
  return false;
}

// Best of three weekly runs, each on a fresh program, working and output folder.
WeekRun MeasureWeek(const fs::path& work, const std::vector<std::string>& days, bool lzh,
                    bool& complete) {
  WeekRun best;
  const std::string kijun = "20260611";  // the store's switch date: Thursday before its week
  const std::string end = FormatDate8(AddDays(*ParseDate8(days.back()), 1));
  for (int round = 0; round < 3; ++round) {
    for (const char* folder : {"week-program", "week-temp", "week-out"}) {
      fs::remove_all(work / folder);
      fs::create_directories(work / folder);
    }
    std::vector<std::string> args{"/proc/self/exe",
                                  "--week",
                                  (work / "week-program").string(),
                                  (work / "store").string(),
                                  (work / "week-temp").string(),
                                  (work / "week-out").string(),
                                  lzh ? "1" : "0",
                                  kijun,
                                  end};
    args.insert(args.end(), days.begin(), days.end());
    ::sync();
    const std::string report = (work / "week.out").string();
    SpawnedRun run = Spawn(args, report);
    double download = 0;
    double convert = 0;
    complete = complete && run.ok && ReadWeekFigures(report, download, convert);
    KeepBest(best.total, run);
    best.downloadSeconds = std::min(best.downloadSeconds, download);
    best.convertSeconds = std::min(best.convertSeconds, convert);
  }
  return best;
}

// `cat` of every file of the store, best of three.
SpawnedRun MeasureCat(const fs::path& work, std::uintmax_t& bytes) {
  bytes = 0;
  for (const auto& entry : fs::recursive_directory_iterator(work / "store")) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  SpawnedRun best{1e9, 1e9};
  for (int round = 0; round < 3; ++round) {
    ::sync();
    SpawnedRun cat = Spawn({"sh", "-c", "find \"$0\" -type f -exec cat {} +",
                            (work / "store").string()},
                           (work / "cat.out").string());
    KeepBest(best, cat);
    fs::remove(work / "cat.out");
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 6 && args[0] == "--convert") return Convert({args.begin() + 1, args.end()});
  if (args.size() >= 9 && args[0] == "--week") return RunWeek({args.begin() + 1, args.end()});

  int scale = 10;
  bool lzh = false;
  bool keep = false;
  fs::path base = fs::temp_directory_path();
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--lzh") lzh = true;
    if (args[i] == "--keep") keep = true;
    if (args[i] == "--scale" && i + 1 < args.size()) scale = std::atoi(args[++i].c_str());
    if (args[i] == "--dir" && i + 1 < args.size()) base = args[++i];
  }
  std::string pattern = (base / "ostravel-legacy-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  fs::path work = pattern;
  GeneratorOptions options;
  options.outDir = (work / "store").string();
  options.today = DayNumber(2026, 6, 15);
  // Monday afternoon: the weekend's results, vote counts and odds are delivered.
  options.minuteOfDay = 15 * 60;
  options.scale = scale;
  GenerateStore(options);
  fs::create_directories(work / "program");
  fs::create_directories(work / "input");
  if (!Fetch(work / "program", work / "store", work / "input")) {
    std::fprintf(stderr, "the store could not be fetched\n");
    return 1;
  }
  std::vector<std::string> days = RaceDays(work / "input" / "RACE_RA.txt");
  if (days.empty()) {
    std::fprintf(stderr, "no race day in the fetched week\n");
    return 1;
  }

  Measured cards = Measure(work, kCardInputs, "card", days, lzh);
  Report("race cards with their horses", days.size(), lzh, cards);
  Measured results = Measure(work, kResultsInputs, "results", {}, lzh);
  Report("results with their vote counts and odds", RaceDays(work / "input" / "RACE_RA.txt", '7').size(),
         lzh, results);

  bool weekComplete = true;
  std::uintmax_t storeBytes = 0;
  const SpawnedRun cat = MeasureCat(work, storeBytes);
  const WeekRun copies = MeasureWeek(work, days, false, weekComplete);
  const WeekRun archives = MeasureWeek(work, days, true, weekComplete);
  const double packing = std::max(0.0, archives.convertSeconds - copies.convertSeconds);
  std::printf("legacy week: every box of the legacy page, %zu race days, downloaded from the "
              "emulator at pace 0, converted and packed as LZH archives\n"
              "store %.1f MiB  cat %6.3f s\n"
              "wall  week %6.3f s = download %6.3f s + conversion %6.3f s + packing %6.3f s "
              "(+ start-up)  ratio to cat %5.1f\n"
              "      with copies instead of archives: %6.3f s (conversion %6.3f s)%s\n",
              days.size(), static_cast<double>(storeBytes) / (1 << 20), cat.seconds,
              archives.total.seconds, archives.downloadSeconds, copies.convertSeconds, packing,
              archives.total.seconds / cat.seconds, copies.total.seconds, copies.convertSeconds,
              weekComplete ? "" : "  A RUN FAILED");
  const bool complete = cards.complete && results.complete && weekComplete;
  if (keep) {
    std::printf("kept %s\n", work.c_str());
  } else {
    fs::remove_all(work);
  }
  return complete ? 0 : 1;
}
