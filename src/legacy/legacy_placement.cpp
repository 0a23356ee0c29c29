// Placement of finished legacy files: copies into a kind's output folder, or LZH archives there.

#include "legacy/lzh_packer.h"
#include "legacy/tlegacy.h"
#include "run/run_context.h"
#include "util/result_codes.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// Copies each (working name, placed name) pair from the working folder into the slot's output
// folder, overwriting files already there. It returns at the first failed copy, so files after it
// are not placed and earlier copies stay.
int TLegacy::PlaceCopies(int slot, const std::vector<std::pair<std::string, std::string>>& files) {
  const std::string folder = run_.config().GetOutDir(slot);
  for (const auto& [temp, placed] : files) {
    std::error_code error;
    fs::copy_file(TempPath(temp), folder + "/" + placed, fs::copy_options::overwrite_existing,
                  error);
    if (error) {
      run_.AddLog("> ファイルコピーエラー（" + folder + "/" + placed + "）", 0, 0);
      return kResultFailed;
    }
  }
  return kResultOk;
}

// Packs the named working files into one LZH archive in the slot's folder. The packer's reason
// text is appended to the error log line.
int TLegacy::PackFiles(int slot, const std::string& archive,
                       const std::vector<std::string>& files) {
  const std::string path = run_.config().GetOutDir(slot) + "/" + archive;
  LzhPackResult packed = PackLzhArchive(path, run_.config().TempDir, files);
  if (packed.ok) return kResultOk;
  run_.AddLog("> 圧縮エラー（" + path + "）" + packed.reason, 0, 0);
  return kResultFailed;
}

int TLegacy::PackSingleFile(int slot, const std::string& archive, const std::string& file) {
  int result = PackFiles(slot, archive, {file});
  if (result == kResultOk) {
    std::error_code ignored;
    // The working file is removed only after a successful pack, and a failed removal is ignored.
    fs::remove(TempPath(file), ignored);
  }
  return result;
}

int TLegacy::PlaceSingleFile(int slot, const std::string& archive, const std::string& file) {
  // LegLzhOut chooses between an archive and a plain copy under the file's own name; on the copy
  // path `archive` is not used.
  if (run_.config().LegLzhOut) return PackSingleFile(slot, archive, file);
  return PlaceCopies(slot, {{file, file}});
}
