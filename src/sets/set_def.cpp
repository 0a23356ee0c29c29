/*
 * Reads and writes the set definition file, a key=value text in code page 932 in which "SetNo"
 * selects a set and "SetTitle" and "SetDef" lines fill it. Load stops at the first line it cannot
 * apply, keeps a copy of the file and leaves the sets marked incomplete. A file that cannot be
 * read at all also sets fileUnreadable_, which blocks Save so that file is never overwritten.
 * Titles that are not valid code page 932 keep their original bytes and are written back unchanged
 * unless the title is edited. Save writes every set with its data kind lines in one atomic write.
 */
#include "sets/set_def.h"

#include "jvlink/data_kind_catalogue.h"
#include "util/comma_text.h"
#include "util/cp932.h"
#include "util/file_io.h"
#include "util/host.h"
#include "util/integer_text.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

constexpr const char* kReadError = "SYSTEM-ERROR\r\n取得データ定義ファイル読込エラー";
constexpr const char* kWriteError = "SYSTEM-ERROR\r\n取得データ定義ファイル書込失敗";
constexpr const char* kHeader = "[ Set Definition ]";
constexpr int kHighestSetNo = 256;  // a higher "SetNo" is broken at once; 14..256 only when used
constexpr std::size_t kSetDefFields = 17;  // number, code, target, option, thirteen slots

// Gives the data kind's code through DataSpecLabel; it names each entry of a bank and is matched
// against field 2 of a SetDef line.
std::string KindCode(int dataKind) {
  std::string code;
  DataSpecLabel(dataKind, 1, code);
  return code;
}

// The value of a "SetDef" line, checked whole before anything is stored.
struct SetDefLine {
  int dataKind = 0;
  bool taisho = false;
  std::uint8_t option = 0;
  std::array<std::string, kRecordSlots> slots;
};

std::optional<SetDefLine> ParseSetDefValue(std::string_view value) {
  std::vector<std::string> fields = SplitCommaText(value);
  // Missing trailing fields become empty strings, so a short line parses with empty slots instead
  // of indexing past the end.
  if (fields.size() < kSetDefFields) fields.resize(kSetDefFields);
  std::optional<int> kind = ParseInteger(fields[0]);
  std::optional<int> option = ParseInteger(fields[3]);
  // Only the number and the option can reject a line; any target field other than "1" simply reads
  // as not a target.
  if (!kind || *kind < 1 || *kind > kSetDataKinds) return std::nullopt;
  if (!option || *option < 0 || *option > 255) return std::nullopt;

  SetDefLine line;
  line.dataKind = *kind;
  line.taisho = fields[2] == "1";
  line.option = static_cast<std::uint8_t>(*option);
  // Field 2 only limits the slots; the entry keeps the code of its own number.
  int slotCount = TSetDef::RecSpecCount(fields[1]);
  // Slots beyond the kind's count, and ids that are not exactly two characters, stay empty; an
  // unknown code gives 0 slots and so no slots at all.
  for (int i = 0; i < slotCount; ++i) {
    const std::string& id = fields[4 + static_cast<std::size_t>(i)];
    if (id.size() == 2) line.slots[static_cast<std::size_t>(i)] = id;
  }
  return line;
}

// Writes the fields ParseSetDefValue reads: number, code, target flag, option, then every slot
// followed by a comma, with "/" closing the line.
std::string SetDefText(int dataKind, const BankSpec& bankSpec) {
  std::string text = "SetDef=" + std::to_string(dataKind) + "," + bankSpec.DataSpec + "," +
                     (bankSpec.Taisho ? "1" : "0") + "," + std::to_string(bankSpec.Option) + ",";
  for (const std::string& slot : bankSpec.RecSpec) text += slot + ",";
  return text + "/";
}

}  // namespace

// Each entry gets the code of its own number, with the target flag off and empty slots.
Bank EmptyBank() {
  Bank bank;
  for (int k = 1; k <= kSetDataKinds; ++k) {
    bank.Specs[static_cast<std::size_t>(k - 1)].DataSpec = KindCode(k);
  }
  return bank;
}

TSetDef::TSetDef(Host& host, const std::string& appDir)
    : host_(host), path_(appDir + "/" + kSetDefFileName) {
  // Every set starts empty, so a missing file or missing lines leave these defaults.
  banks_.fill(EmptyBank());
}

// Returns the record slot count of the kind whose code matches, or 0 for an unknown code.
int TSetDef::RecSpecCount(std::string_view code) {
  for (int k = 1; k <= kSetDataKinds; ++k) {
    if (code == KindCode(k)) return static_cast<int>(RecordSlotsOf(k).size());
  }
  return 0;
}

// at() throws for an index outside the sets.
Bank TSetDef::GetBank(int index) const { return banks_.at(static_cast<std::size_t>(index)); }

void TSetDef::SetBank(int index, const Bank& bank) {
  banks_.at(static_cast<std::size_t>(index)) = bank;
}

// `current` carries the set number from a "SetNo" line to the lines that follow it.
bool TSetDef::ApplyLine(std::string_view key, std::string_view value, int& current) {
  if (key == "SetNo") {
    std::optional<int> number = ParseInteger(value);
    // A number above 256 fails the load; 14 to 256 are accepted here, so the load fails only if a
    // title or data kind line follows them.
    if (!number || *number < 1 || *number > kHighestSetNo) return false;
    current = *number;
    return true;
  }
  // Keys other than these three are ignored, not errors.
  if (key != "SetTitle" && key != "SetDef") return true;  // a foreign line
  // A title or data kind line fails when it comes before any "SetNo" or under a number beyond
  // kSetCount.
  if (current < 1 || current > kSetCount) return false;
  Bank& bank = banks_[static_cast<std::size_t>(current - 1)];
  if (key == "SetTitle") {
    CodecResult title = Utf8FromCp932(value);
    std::optional<std::string>& undecoded = undecodedTitles_[static_cast<std::size_t>(current - 1)];
    // The file is code page 932 data: bytes that are not stay as they are for the next save.
    undecoded = title.ok ? std::nullopt : std::optional<std::string>(value);
    // An undecodable title is shown with lossy decoding, and its bytes stay in undecodedTitles_
    // for TitleBytes.
    bank.SetTitle = title.ok ? title.text : Utf8FromCp932Lossy(value);
    return true;
  }
  std::optional<SetDefLine> parsed = ParseSetDefValue(value);
  if (!parsed) return false;
  // The entry is chosen by the line's own kind number, so a later line for the same kind in the
  // same set overwrites an earlier one.
  BankSpec& bankSpec = bank.Specs[static_cast<std::size_t>(parsed->dataKind - 1)];
  bankSpec.Taisho = parsed->taisho;
  bankSpec.Option = parsed->option;
  bankSpec.RecSpec = parsed->slots;
  return true;
}

bool TSetDef::Load() {
  std::error_code error;
  // A missing file is not an error: the sets keep their defaults and complete_ is left as it was.
  if (fs::status(path_, error).type() == fs::file_type::not_found) return true;
  // Cleared first, so every return below except the last leaves the sets marked incomplete.
  complete_ = false;
  std::optional<std::string> bytes = ReadFileBytes(path_);
  if (!bytes) {
    fileUnreadable_ = true;
    // errno is read right after the failed read, before other calls can change it.
    std::string reason = std::strerror(errno);
    std::optional<std::string> kept = KeepUnreadCopy(path_);
    host_.error(std::string(kReadError) + "\r\n\r\n" + path_ + " (" + reason + ")" +
                UnreadCopyNote(kept));
    return false;
  }

  std::vector<std::string> lines = SplitEditedLines(*bytes);
  int current = 0;  // set number of the last "SetNo"; 0 before the first
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const std::string& line = lines[row];
    std::size_t equals = line.find('=');
    // Lines without "=", such as the header and blank lines, are skipped.
    if (equals == std::string::npos) continue;
    std::string_view key(line.data(), equals);
    std::string_view value = std::string_view(line).substr(equals + 1);
    if (!ApplyLine(key, value, current)) {
      // The store will overwrite the file on its next save: keep the unread part somewhere.
      std::optional<std::string> kept = KeepUnreadCopy(path_);
      // row + 1 gives the 1-based line number shown to the user.
      host_.error(std::string(kReadError) + "\r\n\r\n" + path_ + " : " + std::to_string(row + 1) +
                  "行目\r\n" + Utf8FromCp932Lossy(line) + UnreadCopyNote(kept));
      return false;
    }
  }
  complete_ = true;
  return true;
}

// Returns the original bytes while the title still equals their lossy decoding, meaning it was not
// edited; otherwise it encodes the UTF-8 title, giving nullopt when code page 932 cannot hold it.
std::optional<std::string> TSetDef::TitleBytes(int index) const {
  const std::string& title = banks_.at(static_cast<std::size_t>(index)).SetTitle;
  const std::optional<std::string>& undecoded = undecodedTitles_[static_cast<std::size_t>(index)];
  if (undecoded && title == Utf8FromCp932Lossy(*undecoded)) return undecoded;
  CodecResult bytes = Cp932FromUtf8(title);
  if (!bytes.ok) return std::nullopt;
  return bytes.text;
}

// Applies the same rule as TitleBytes to a candidate title before it is stored.
bool TSetDef::TitleSavable(int index, const std::string& title) const {
  const std::optional<std::string>& undecoded = undecodedTitles_.at(static_cast<std::size_t>(index));
  return Cp932FromUtf8(title).ok || (undecoded && title == Utf8FromCp932Lossy(*undecoded));
}

bool TSetDef::Save() {
  // Writing a file that could not be read would replace content that was never seen.
  if (fileUnreadable_) {
    host_.error(std::string(kWriteError) + "\r\n\r\n" + path_ +
                " (読み込めなかったファイルは上書きしません)");
    return false;
  }
  std::vector<std::string> lines{kHeader};
  for (int n = 1; n <= kSetCount; ++n) {
    const Bank& bank = banks_[static_cast<std::size_t>(n - 1)];
    std::optional<std::string> title = TitleBytes(n - 1);
    // A title holding CR or LF would split its line in the file, so the save stops before anything
    // is written.
    if (!title || title->find_first_of("\r\n") != std::string::npos) {
      host_.error(std::string(kWriteError) + "\r\n\r\nSetNo=" + std::to_string(n) +
                  " : SetTitle=" + bank.SetTitle);
      return false;
    }
    lines.push_back("SetNo=" + std::to_string(n));
    lines.push_back("SetTitle=" + *title);
    for (int k = 1; k <= kSetDataKinds; ++k) {
      lines.push_back(SetDefText(k, bank.Specs[static_cast<std::size_t>(k - 1)]));
    }
    // A blank line separates one set from the next.
    lines.emplace_back();
  }
  if (!WriteFileAtomic(path_, JoinCrLf(lines))) {
    host_.error(std::string(kWriteError) + "\r\n\r\n" + path_ + " (" + std::strerror(errno) + ")");
    return false;
  }
  // After a successful save the file matches the sets in memory, so they count as complete even
  // after a failed Load.
  complete_ = true;
  return true;
}

// Puts a set definition file in place only when none exists. A local default file is moved in;
// otherwise the supplied default is copied. Failures of the move or copy go unreported.
void InstallDefaultSetDef(const std::string& appDir, const std::string& suppliedDefault) {
  std::string target = appDir + "/" + kSetDefFileName;
  std::string local = appDir + "/" + kSetDefDefaultFileName;
  std::error_code error;
  // An error while checking the target also stops the installation.
  if (fs::exists(target, error) || error) return;
  if (fs::exists(local, error)) {
    fs::rename(local, target, error);
  } else if (!suppliedDefault.empty() && fs::exists(suppliedDefault, error)) {
    fs::copy_file(suppliedDefault, target, error);
  }
}
