// Legacy conversion benchmark: the race cards with their horses, and the results with their vote
// counts and odds, in the old and the old-old layout, of every race day of a generated week,
// converted from the per-record files a weekly run downloads. The files are made once, from a
// `jvgen --scale 10` store through the JV-Link emulator and the session; each conversion is
// timed against `LC_ALL=C sort` of the files it reads in the same run, and its peak memory is
// set against the size of those files.
//
//   bench_legacy [--scale N] [--lzh] [--dir DIR] [--keep]
//       placed as copies, or with --lzh as archives; --keep leaves the work folder (for profiling
//       the conversion process on its own)
//   bench_legacy --convert PROGRAM INPUT OUT LZH card DATE...   (internal: the conversions)
//   bench_legacy --convert PROGRAM INPUT OUT LZH results

#include "bench_process.h"
#include "calendar.h"
#include "generator.h"
#include "jvlink/jvlink_emulator.h"
#include "jvlink/jvlink_session.h"
#include "legacy/legacy_convert.h"
#include "run/run_context.h"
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

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 6 && args[0] == "--convert") return Convert({args.begin() + 1, args.end()});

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
  fs::remove_all(work / "store");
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
  const bool complete = cards.complete && results.complete;
  if (keep) {
    std::printf("kept %s\n", work.c_str());
  } else {
    fs::remove_all(work);
  }
  return complete ? 0 : 1;
}
