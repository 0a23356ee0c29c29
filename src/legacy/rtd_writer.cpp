#include "legacy/rtd_writer.h"

#include "legacy/record_keys.h"
#include "legacy/rtd_layouts.h"
#include "run/run_context.h"
#include "util/cp932.h"
#include "util/file_io.h"
#include "util/result_codes.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The lines of the working folder's file `name`, none when it is missing; one that exists but
// cannot be read is logged and gives none.
Lines TempLines(RunContext& run, const std::string& name) {
  const std::string path = run.config().TempDir + "/" + name;
  std::error_code ignored;
  if (!std::filesystem::exists(path, ignored)) return {};
  std::optional<Lines> lines = ReadTextLines(path);
  if (!lines) {
    run.AddLog("> ファイル読込エラー（" + path + "）", 0, 0);
    return {};
  }
  std::erase_if(*lines, [](const std::string& line) { return line.empty(); });
  return *lines;
}

// Deleted records ("0") and those of a cancelled race ("9") carry no odds.
bool CarriesOdds(std::string_view line) {
  std::string_view kind = Cut(line, kDataKind);
  return kind != "9" && kind != "0";
}

// The file name of `prefix` for the race of `head`; empty, after a log line, when the record
// makes none.
std::string FileNameOf(RunContext& run, std::string_view prefix, std::string_view head) {
  std::string name = RtdRecordFileName(prefix, head);
  if (name.empty()) {
    run.AddLog("> 変換できないデータ：" + Utf8FromCp932Lossy(Cut(head, kRecordType)) + " " +
                   Utf8FromCp932Lossy(Cut(head, kRaceKey)) + "（ファイル名を作れません）",
               0, 0);
  }
  return name;
}

// Writes the file `name` into slot 17 whole, replacing one of the same name.
int WriteRtdFile(RunContext& run, const std::string& name, const std::string& bytes,
                 std::int32_t& written) {
  if (name.empty()) return kResultFailed;
  const std::string path = run.config().GetOutDir(kSlotRtdOld) + "/" + name;
  if (!WriteFileAtomic(path, bytes)) {
    run.AddLog("> ファイル書込エラー（" + path + "）", 0, 0);
    return kResultFailed;
  }
  ++written;
  return kResultOk;
}

// One record per snapshot line of `file`, in file order, into the file named from its first
// line; `role` is where the layout reads the snapshot besides the head.
int WriteSnapshots(RunContext& run, const std::string& file, std::string_view prefix,
                   const RecordLayout& layout, RtdRole role, std::int32_t& written) {
  Lines lines = TempLines(run, file);
  if (lines.empty()) return kResultFailed;
  std::string bytes;
  for (const std::string& line : lines) {
    if (!CarriesOdds(line)) continue;
    LayoutSources sources;
    sources[kRoleHead] = sources[role] = line;
    bytes += FillRecord(layout, sources);
  }
  return WriteRtdFile(run, FileNameOf(run, prefix, lines.front()), bytes, written);
}

}  // namespace

int ConvertRtdOdds(RunContext& run, std::int32_t& written) {
  Lines work = TempLines(run, "S_0B30_O1.txt");
  if (work.empty()) return kResultFailed;
  for (const char* file : {"S_0B30_O2.txt", "S_0B30_O3.txt", "S_0B30_O4.txt", "S_0B30_O5.txt"}) {
    Lines lines = TempLines(run, file);
    if (!lines.empty()) work.push_back(lines.front());
  }
  LayoutSources sources;
  const std::pair<const char*, RtdRole> kinds[] = {
      {"O1", kRoleO1}, {"O2", kRoleO2}, {"O3", kRoleO3}, {"O4", kRoleO4}, {"O5", kRoleO5}};
  for (const auto& [type, role] : kinds) {
    for (const std::string& line : work) {
      if (Cut(line, kRecordType) == type && CarriesOdds(line)) {
        sources[role] = line;
        break;
      }
    }
  }
  if (!sources[kRoleO1]) return kResultFailed;
  sources[kRoleHead] = sources[kRoleO1];
  return WriteRtdFile(run, FileNameOf(run, "oo", *sources[kRoleO1]),
                      FillRecord(kRtdOddsLayout, sources), written);
}

int ConvertRtdJikei1(RunContext& run, std::int32_t& written) {
  return WriteSnapshots(run, "S_0B41_O1.txt", "z1", kRtdWinPlaceLayout, kRoleO1, written);
}

int ConvertRtdJikei2(RunContext& run, std::int32_t& written) {
  return WriteSnapshots(run, "S_0B42_O2.txt", "z3", kRtdQuinellaLayout, kRoleO2, written);
}

int ConvertRtdHaito(RunContext& run, std::int32_t& written) {
  Lines lines = TempLines(run, "S_0B12_HR.txt");
  if (lines.empty()) return kResultFailed;
  // A later record of a race replaces the earlier one: each file is written once, with the
  // last record that names it.
  int result = kResultOk;
  std::map<std::string, const std::string*> latest;
  std::vector<std::string> names;
  for (const std::string& line : lines) {
    if (Cut(line, kDataKind) != "1") continue;
    std::string name = FileNameOf(run, "pp", line);
    if (name.empty()) {
      result = kResultFailed;
      continue;
    }
    if (!latest.count(name)) names.push_back(name);
    latest[name] = &line;
  }
  for (const std::string& name : names) {
    LayoutSources sources;
    sources[kRoleHead] = *latest[name];
    if (WriteRtdFile(run, name, FillRecord(kRtdPayoutLayout, sources), written) != kResultOk) {
      return kResultFailed;
    }
  }
  return result;
}
