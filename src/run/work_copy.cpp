/*
 * Copies files from the configured working folder (TempDir) into a numbered output folder, and
 * writes a single error line naming the target folder when any copy fails.
 */
#include "run/work_copy.h"

#include "config/folder_helpers.h"
#include "run/run_context.h"
#include "util/result_codes.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

int CopyFailed(RunContext& context, const std::string& target) {
  context.AddLog("> ファイルコピーエラー （" + target + "）", 1, 0);
  return kResultFailed;
}

}  // namespace

int CopyWorkFiles(RunContext& context, int slot, int* copied) {
  const std::string target = context.config().GetOutDir(slot);
  int failed = 0;
  int handled = CopyFolderFiles(context.config().TempDir, target, &failed);
  // A negative handled count means the folder walk itself failed, so nothing counts as copied;
  // otherwise failures are subtracted, e.g. 5 handled with 1 failed gives 4.
  if (copied != nullptr) *copied = handled < 0 ? 0 : handled - failed;
  return handled < 0 || failed > 0 ? CopyFailed(context, target) : kResultOk;
}

int CopyWorkFile(RunContext& context, const std::string& path, int slot) {
  const std::string target = context.config().GetOutDir(slot);
  std::error_code error;
  // The copy keeps the source file name, replaces an existing file, and reports failure through
  // the error code rather than an exception.
  fs::copy_file(path, target + "/" + fs::path(path).filename().string(),
                fs::copy_options::overwrite_existing, error);
  return error ? CopyFailed(context, target) : kResultOk;
}
