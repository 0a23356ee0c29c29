/*
 * Reads and writes custom output definitions in their profile file form, and converts field
 * entries to and from their twelve text values. LoadDefinition reads the HEADER values, then
 * FieldDef lines F1 to F<DefFieldCount>. Each line is split on commas, decoded from code page 932
 * and parsed by FieldFromValues. SaveDefinition does the reverse through ProfileWriter and an
 * atomic write. Parse and encoding failures throw DefinitionError, which each method catches to
 * give one message and result code; TCustom's members are overwritten in place as loading
 * proceeds.
 */
#include "custom/custom_definition.h"

#include "config/profile_file.h"
#include "util/comma_text.h"
#include "util/cp932.h"
#include "util/file_io.h"
#include "util/host.h"
#include "util/integer_text.h"
#include "util/result_codes.h"

#include <sys/stat.h>

#include <algorithm>
#include <limits>

namespace {

constexpr const char* kHeader = "HEADER";
constexpr const char* kFieldDef = "FieldDef";
constexpr int kFieldValues = 12;

// Why a definition cannot be read or written; the message adds the file.
struct DefinitionError {
  // LoadDefinition fills this with the key and value of the entry that failed, so the message can
  // show it; it is empty for other failures.
  std::string line;  // the FieldDef line, when one is to blame
};

// A text that does not parse, or a value outside low..high, throws; the bounds are long long so
// the int32 limits pass unchanged. Example: "300" with 0..255 throws, and "12" gives 12.
int Number(const std::string& text, long long low, long long high) {
  std::optional<int> value = ParseInteger(text);
  if (!value || *value < low || *value > high) throw DefinitionError{};
  return *value;
}

// Throws when the conversion reports failure, so one undecodable value fails the whole read.
std::string FromFile(std::string_view cp932) {
  CodecResult text = Utf8FromCp932(cp932);
  if (!text.ok) throw DefinitionError{};
  return text.text;
}

std::string ToFile(std::string_view utf8) {
  CodecResult text = Cp932FromUtf8(utf8);
  if (!text.ok) throw DefinitionError{};
  return text.text;
}

CustomField ParseField(const std::string& value) {
  std::vector<std::string> values;
  // The line is split first and each value decoded on its own, so any value that fails decoding
  // throws for the whole entry.
  for (const std::string& v : SplitCommaText(value)) values.push_back(FromFile(v));
  std::optional<CustomField> field = FieldFromValues(values);
  if (!field) throw DefinitionError{};
  return *field;
}

}  // namespace

// The order must match the indices FieldFromValues reads, since a saved line is read back through
// it.
std::vector<std::string> FieldValues(const CustomField& field) {
  return {std::to_string(field.OutputFlag),
          field.RecordType,
          field.ItemNo,
          field.ItemName,
          field.Title,
          std::to_string(field.Start),
          std::to_string(field.Length),
          field.FieldType,
          std::to_string(field.Trim),
          std::to_string(field.CodeForm),
          std::to_string(field.Reserved1),
          std::to_string(field.Reserved2)};
}

std::optional<CustomField> FieldFromValues(const std::vector<std::string>& v) {
  // Fewer than twelve values, e.g. from an empty or missing line, give nullopt; values beyond the
  // twelfth are ignored.
  if (v.size() < kFieldValues) return std::nullopt;
  constexpr long long kInt32Min = std::numeric_limits<std::int32_t>::min();
  constexpr long long kInt32Max = std::numeric_limits<std::int32_t>::max();
  try {
    CustomField field;
    // Each number is range-checked before its cast, so narrowing cannot wrap; 256 for OutputFlag
    // fails the whole entry.
    field.OutputFlag = static_cast<std::uint8_t>(Number(v[0], 0, 255));
    field.RecordType = v[1];
    field.ItemNo = v[2];
    field.ItemName = v[3];
    field.Title = v[4];
    field.Start = static_cast<std::uint16_t>(Number(v[5], 0, 65535));
    field.Length = static_cast<std::uint16_t>(Number(v[6], 0, 65535));
    field.FieldType = v[7];
    field.Trim = Number(v[8], kInt32Min, kInt32Max);
    field.CodeForm = Number(v[9], kInt32Min, kInt32Max);
    field.Reserved1 = Number(v[10], kInt32Min, kInt32Max);
    field.Reserved2 = Number(v[11], kInt32Min, kInt32Max);
    return field;
  } catch (const DefinitionError&) {
    return std::nullopt;
  }
}

int TCustom::LoadDefinition(const std::string& path) {
  struct stat info {};
  // Checking for a regular file first lets a missing path, or a folder, give the no-data result
  // with a warning rather than the read error.
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    host_.warn("指定された定義ファイルが存在しません");
    return kResultNoData;
  }
  try {
    std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) throw DefinitionError{};
    ProfileReader file(*bytes);
    // A missing DataType becomes empty, a missing count reads as 0, and a missing TitleOut reads
    // as 1.
    DataType = FromFile(file.value(kHeader, "DataType").value_or(""));
    FieldCount = static_cast<std::uint16_t>(
        Number(file.value(kHeader, "DefFieldCount").value_or("0"), 0, kCustomMaxFields));
    TitleOut =
        static_cast<std::uint8_t>(Number(file.value(kHeader, "TitleOut").value_or("1"), 0, 255));
    // Reset before the entries are parsed, so it counts only the entries of this load.
    OutputCount = 0;
    // A count of 0 ends the load with the header values already stored.
    if (FieldCount == 0) {
      host_.warn("定義ファイルの内容が不完全です\r\nファイル名 = " + path);
      return kResultFailed;
    }
    for (int i = 1; i <= FieldCount; ++i) {
      const std::string key = "F" + std::to_string(i);
      const std::string value = file.value(kFieldDef, key).value_or("");
      try {
        // Entry i is replaced only when its line parses; on failure, the entries before it keep
        // their new values.
        Field(i) = ParseField(value);
      } catch (const DefinitionError&) {
        // The failing line is thrown again with its key and value, converted lossily because the
        // value may be bytes that did not decode.
        throw DefinitionError{key + "=" + Utf8FromCp932Lossy(value)};
      }
      if (Field(i).OutputFlag == 1) ++OutputCount;
    }
    return kResultOk;
  } catch (const DefinitionError& e) {
    host_.error("定義ファイル読込例外エラー\r\nファイル名 = " + path +
                (e.line.empty() ? "" : "\r\n行 = " + e.line));
    return kResultCustomFailed;
  }
}

int TCustom::SaveDefinition(const std::string& path) {
  try {
    // A count above 999 fails before anything is built or written.
    if (FieldCount > kCustomMaxFields) throw DefinitionError{};
    ProfileWriter file;
    // && stops at the first add that fails, and the loop below also stops once added is false.
    bool added = file.add(kHeader, "DataType", ToFile(DataType)) &&
                 file.add(kHeader, "DefFieldCount", std::to_string(FieldCount)) &&
                 file.add(kHeader, "TitleOut", std::to_string(TitleOut));
    std::vector<std::string> values;
    for (int i = 1; added && i <= FieldCount; ++i) {
      values.clear();
      for (const std::string& value : FieldValues(Field(i))) values.push_back(ToFile(value));
      added = file.add(kFieldDef, "F" + std::to_string(i), JoinCommaText(values));
    }
    // Nothing is written unless every add succeeded, and WriteFileAtomic replaces the file whole.
    if (!added || !WriteFileAtomic(path, file.bytes())) throw DefinitionError{};
    return kResultOk;
  } catch (const DefinitionError&) {
    host_.error("定義ファイル保存例外エラー\r\nファイル名 = " + path);
    return kResultCustomFailed;
  }
}

void TCustom::ResetDefinition(std::uint16_t fieldCount, std::uint8_t titleFlag) {
  // Example: a count of 1200 becomes 999; fill clears all 999 entries, not only the first
  // fieldCount.
  FieldCount = std::min<std::uint16_t>(fieldCount, kCustomMaxFields);
  TitleOut = titleFlag;
  OutputCount = 0;
  fields_.fill(CustomField{});
}
