// legacy run | past | active-persons | preset: the legacy page's start button, its menu actions
// and its one-click presets, with the window's checks, questions and log.

#include "app/date_range_rules.h"
#include "app/legacy_preset.h"
#include "cli/cli_core.h"
#include "cli/legacy_run_commands.h"
#include "legacy/tlegacy.h"
#include "util/command_options.h"
#include "util/host.h"
#include "util/integer_text.h"
#include "util/result_codes.h"

#include <iostream>
#include <map>
#include <set>

namespace {

using Box = bool LegacyBoxes::*;

// The boxes by the kinds of `legacy convert`; "-kk" names a "旧々" box.
const std::map<std::string, Box>& BoxNames() {
  // Built once on first call. Each --boxes name maps to a pointer to a bool member of LegacyBoxes,
  // so SetBoxes can set a box by name. There are sixteen entries: the kinds of `legacy convert`,
  // plus "-kk" boxes for card, jockeys, trainers and results.
  static const std::map<std::string, Box> names = {
      {"card", &LegacyBoxes::checkLegDenma},
      {"card-kk", &LegacyBoxes::checkLegDenmaKK},
      {"jockeys", &LegacyBoxes::checkLegKishu},
      {"jockeys-kk", &LegacyBoxes::checkLegKishuKK},
      {"trainers", &LegacyBoxes::checkLegChokyoshi},
      {"trainers-kk", &LegacyBoxes::checkLegChokyoshiKK},
      {"local", &LegacyBoxes::checkLegChiho},
      {"first-run", &LegacyBoxes::checkLegHatsu},
      {"results", &LegacyBoxes::checkLegSeiseki},
      {"results-kk", &LegacyBoxes::checkLegSeisekiKK},
      {"dereg-horses", &LegacyBoxes::checkLegMasKyosoba},
      {"dereg-jockeys", &LegacyBoxes::checkLegMasKishu},
      {"dereg-trainers", &LegacyBoxes::checkLegMasChokyoshi},
      {"special", &LegacyBoxes::checkLegTokuUma},
      {"special-horses", &LegacyBoxes::checkLegTokuKyosoba},
      {"schedule", &LegacyBoxes::checkLegSchedule},
  };
  return names;
}

// The size test comes first so the compare position cannot wrap below zero: "card-kk" ends with
// "-kk", while "kk" does not.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The sixteen data boxes as LIST names them, the others unchecked; a refusal (shown) gives
// false. The boxes the window would not offer under the settings are refused too.
bool SetBoxes(Host& host, const TConfig& config, const std::string& list, LegacyBoxes& boxes) {
  // The all-days choice is not one of the sixteen data boxes, so it is kept across the reset that
  // clears every other box.
  const bool allDays = boxes.checkLegDenmaAll;
  boxes = LegacyBoxes{};
  boxes.checkLegDenmaAll = allDays;
  std::size_t start = 0;
  // `<=` lets the name after the last comma be read. For "card,results", end is 4 and gives
  // "card", then find gives npos, min gives 12 and "results" follows, and start becomes 13, which
  // ends the loop. An empty list or a trailing comma yields an empty name, which is refused as
  // unknown.
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(',', start), list.size());
    const std::string name = list.substr(start, end - start);
    auto found = BoxNames().find(name);
    if (found == BoxNames().end()) {
      host.warn("--boxes に指定できるのは次の名前です（コンマ区切り）: card, card-kk, jockeys, "
                "jockeys-kk, trainers, trainers-kk, local, first-run, results, results-kk, "
                "dereg-horses, dereg-jockeys, dereg-trainers, special, special-horses, schedule: " +
                name);
      return false;
    }
    // A "-kk" box needs LegKyuKyu in the settings, and first-run needs a non-zero LegDenmaType;
    // otherwise the name is refused.
    if (EndsWith(name, "-kk") && !config.LegKyuKyu) {
      host.warn("旧々仕様（" + name + "）はオプションで旧々仕様を使用する時だけ指定できます");
      return false;
    }
    if (name == "first-run" && config.LegDenmaType == 0) {
      host.warn("first-run は出馬表を競走馬なしで出力する設定の時だけ指定できます");
      return false;
    }
    // Sets the member the map entry points at; a name given twice just sets it again.
    boxes.*found->second = true;
    start = end + 1;
  }
  return true;
}

// The parsed options: valued ones by name, and the bare flags present.
struct Arguments {
  std::map<std::string, std::string> values;
  std::set<std::string> flags;

  bool has(const std::string& flag) const { return flags.count(flag) > 0; }
};

// The options from args[first] on: `flags` alone, `names` with a value; nullopt after a usage
// refusal.
std::optional<Arguments> ArgumentsOf(Host& host, const std::vector<std::string>& args,
                                     std::size_t first, const std::vector<std::string>& names,
                                     const std::set<std::string>& flags) {
  Arguments parsed;
  std::vector<std::string> valued;
  // Flags are taken out first, so ParseCommandOptions sees only name-value pairs; anything it
  // rejects gives the usage warning.
  for (std::size_t i = first; i < args.size(); ++i) {
    if (flags.count(args[i])) {
      parsed.flags.insert(args[i]);
    } else {
      valued.push_back(args[i]);
    }
  }
  if (!ParseCommandOptions(valued, names, parsed.values)) {
    host.warn(std::string("使い方: ostravel-cli legacy ") + kLegacyRunArguments);
    return std::nullopt;
  }
  return parsed;
}

// A number 1..`last` of option `name`, or nullopt after a refusal.
std::optional<int> NumberOf(Host& host, const Arguments& arguments, const std::string& name,
                            int last) {
  // Callers check values.count(name) first, so at() always finds the entry.
  std::optional<int> number = ParseInteger(arguments.values.at(name));
  if (!number || *number < 1 || *number > last) {
    host.warn(name + " には 1～" + std::to_string(last) + " の番号を指定して下さい: " +
              arguments.values.at(name));
    return std::nullopt;
  }
  return number;
}

// Every refusal after StartCliCore goes through here so the started core is closed before exiting.
int Refused(TAppCore& core) {
  CloseCliCore(core);
  return kExitRefused;
}

int RunWeekly(CliContext& context, const std::vector<std::string>& args) {
  std::optional<Arguments> arguments =
      ArgumentsOf(context.host, args, 1, {"--preset", "--day", "--boxes"}, {"--all-days"});
  if (!arguments) return kExitRefused;
  // This conflict needs no settings, so it is refused before the core is started.
  if (arguments->has("--all-days") && arguments->values.count("--day")) {
    context.host.warn("--day と --all-days は一緒に指定できません");
    return kExitRefused;
  }
  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  core->Inputs.activePage = RunPage::Legacy;
  LegacyPageInput& page = core->Inputs.legacy;
  // Order matters here. The preset is applied first, then --boxes resets the page's data boxes to
  // the named ones (keeping all-days), then --all-days, then --day.
  if (arguments->values.count("--preset")) {
    std::optional<int> preset = NumberOf(context.host, *arguments, "--preset", kLegSets);
    if (!preset) return Refused(*core);
    core->SelectLegacyPreset(*preset - 1);
  }
  if (arguments->values.count("--boxes") &&
      !SetBoxes(context.host, core->Config(), arguments->values.at("--boxes"), page)) {
    return Refused(*core);
  }
  if (arguments->has("--all-days")) page.checkLegDenmaAll = true;
  if (arguments->values.count("--day")) {
    // With no race days this week there is no number --day could name.
    if (page.raceDayCount == 0) {
      context.host.warn("取得対象日付が指定されていません（今週の開催日がありません）");
      return Refused(*core);
    }
    std::optional<int> day = NumberOf(context.host, *arguments, "--day", page.raceDayCount);
    if (!day) return Refused(*core);
    // --day is 1-based on the command line; selectedRaceDay is 0-based.
    page.selectedRaceDay = *day - 1;
  }
  // The run uses the page's inputs as set above, with the legacy page active.
  RunOutcome outcome = core->StartRun(kRunByPage);
  CloseCliCore(*core);
  return ExitStatus(outcome);
}

// The texts of the date range dialog's edits for two "yyyymmdd" dates.
DateRangeTexts EditTexts(const std::string& from, const std::string& to) {
  // Splits an eight-character date into year (4), month (2) and day (2) edit texts. Any other
  // length is passed whole as each part, so the date range check reports it.
  auto part = [](const std::string& date, std::size_t at, std::size_t length) {
    return date.size() == 8 ? date.substr(at, length) : date;
  };
  return {part(from, 0, 4), part(from, 4, 2), part(from, 6, 2),
          part(to, 0, 4),   part(to, 4, 2),   part(to, 6, 2)};
}

int RunPast(CliContext& context, const std::vector<std::string>& args) {
  std::optional<Arguments> arguments =
      ArgumentsOf(context.host, args, 1, {"--from", "--to"}, {"--old-old"});
  if (!arguments) return kExitRefused;
  // Both ends of the range are required.
  if (!arguments->values.count("--from") || !arguments->values.count("--to")) {
    context.host.warn(std::string("使い方: ostravel-cli legacy ") + kLegacyRunArguments);
    return kExitRefused;
  }
  // The menu's date range: a span of 31 days at most.
  const DateRangeCheck range = CheckDateRange(
      EditTexts(arguments->values.at("--from"), arguments->values.at("--to")), 30);
  // The check's own warning is shown; on success, range.from and range.to are the dates passed to
  // the run.
  if (!range.ok()) {
    context.host.warn(range.warning);
    return kExitRefused;
  }
  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  // Checked after start because LegKyuKyu comes from the core's settings.
  if (arguments->has("--old-old") && !core->Config().LegKyuKyu) {
    context.host.warn("--old-old はオプションで旧々仕様を使用する時だけ指定できます");
    return Refused(*core);
  }
  RunOutcome outcome =
      core->StartLegacyPast(arguments->has("--old-old") ? kModeOldOld : kModeOld, range.from, range.to);
  CloseCliCore(*core);
  return ExitStatus(outcome);
}

int RunActive(CliContext& context, const std::vector<std::string>& args) {
  // active-persons takes no options.
  if (args.size() != 1) {
    context.host.warn(std::string("使い方: ostravel-cli legacy ") + kLegacyRunArguments);
    return kExitRefused;
  }
  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  // No page's inputs stand in the way of a menu action from the command line.
  core->Inputs.activePage = RunPage::Timer;
  RunOutcome outcome = core->StartLegacyActive();
  CloseCliCore(*core);
  return ExitStatus(outcome);
}

int RunPreset(CliContext& context, const std::vector<std::string>& args) {
  // "preset show" must stand alone. "preset store N" takes its options from args[3] on.
  const bool show = args.size() == 2 && args[1] == "show";
  const bool store = args.size() >= 3 && args[1] == "store";
  std::optional<Arguments> arguments;
  if (store) {
    arguments = ArgumentsOf(context.host, args, 3, {"--name", "--boxes"}, {"--all-days"});
    if (!arguments) return kExitRefused;
  } else if (!show) {
    context.host.warn(std::string("使い方: ostravel-cli legacy ") + kLegacyRunArguments);
    return kExitRefused;
  }
  CliCore core = StartCliCore(context);
  if (!core) return kResultFailed;
  const TConfig& config = core->Config();
  if (show) {
    for (int i = 0; i < kLegSets; ++i) {
      // Each preset is listed 1-based, with its stored name and check text from the settings.
      const auto slot = static_cast<std::size_t>(i);
      std::cout << i + 1 << ": " << config.LegSetName[slot] << " " << config.LegSetCheck[slot]
                << "\n";
    }
    // The exit status reflects whether closing the core succeeded.
    return CloseCliCore(*core) ? kResultOk : kResultFailed;
  }
  // args[2] exists because store required at least three arguments.
  std::optional<int> number = ParseInteger(args[2]);
  if (!number || *number < 1 || *number > kLegSets) {
    context.host.warn("preset store にはボタンの番号 1～3 を指定して下さい: " + args[2]);
    return Refused(*core);
  }
  LegacyPageInput& page = core->Inputs.legacy;
  // Set before SetBoxes, which keeps this value across its reset. Without --boxes, the page's
  // current data boxes are stored as they are.
  page.checkLegDenmaAll = arguments->has("--all-days");
  if (arguments->values.count("--boxes") &&
      !SetBoxes(context.host, config, arguments->values.at("--boxes"), page)) {
    return Refused(*core);
  }
  std::optional<std::string> name;
  if (arguments->values.count("--name")) name = arguments->values.at("--name");
  // The slot is 0-based. A name is passed only when --name was given.
  const bool stored = core->StoreLegacyPreset(*number - 1, name);
  // CloseCliCore is evaluated first, so the core is closed even if storing failed; both must
  // succeed for kResultOk.
  return CloseCliCore(*core) && stored ? kResultOk : kResultFailed;
}

}  // namespace

// The legacy command routes these names here before its own convert parsing.
bool IsLegacyRunCommand(const std::string& name) {
  return name == "run" || name == "past" || name == "active-persons" || name == "preset";
}

int RunLegacyRunCommand(CliContext& context, const std::vector<std::string>& args) {
  if (args[0] == "run") return RunWeekly(context, args);
  if (args[0] == "past") return RunPast(context, args);
  if (args[0] == "active-persons") return RunActive(context, args);
  // Only names accepted by IsLegacyRunCommand reach here, so the remaining case is "preset".
  return RunPreset(context, args);
}
