/*
 * Loads the fixed array of task slots from one file and writes it back. Each line goes through
 * code page 932 conversion and TTimerTask parsing, and every failure is reported to the host.
 * LoadTasks empties the slots first, then fills them in order through AddTask. It sets fileUnread_
 * when the file cannot be read at all, and SaveTasks then refuses to write for the rest of the
 * run. ReplaceTasks parses every line before touching the slots, then refills them and saves.
 */
#include "timer/task_controller.h"

#include "util/cp932.h"
#include "util/file_io.h"
#include "util/host.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kLoaded = 0;
constexpr int kNoLines = 6;
constexpr int kFileFailed = 90;
constexpr const char* kReadError = "SYSTEM-ERROR\r\nタイマータスクファイル読込エラー";
constexpr const char* kWriteError = "SYSTEM-ERROR\r\nタイマータスクファイル書込エラー";
constexpr const char* kUnreadNotSaved = "読み込めなかったファイルには保存しません";
constexpr const char* kTooManyTasks = "登録されているタイマータスクの件数が上限を超えています";

}  // namespace

TTaskController::TTaskController(Host& host, const std::string& appDir)
    : host_(host), path_(appDir + "/" + kTaskFileName) {}

void TTaskController::ClearTasks() {
  for (TTimerTask& task : TaskSlots) task.ClearTask();
  taskCount_ = 0;
}

void TTaskController::AddTask(const TTimerTask& task) {
  // Callers check the count themselves before adding, since an add past the last slot is silently
  // dropped.
  if (taskCount_ >= kTaskSlots) return;
  TaskSlots[static_cast<std::size_t>(taskCount_++)] = task;
}

int TTaskController::LoadTasks() {
  // Clearing first means a failed load leaves only the tasks read before the failing line, never
  // tasks from an earlier load.
  ClearTasks();
  // Reset here so that a later load that reads the file lifts the save block. A missing file
  // leaves it false, so the next save may create the file.
  fileUnread_ = false;
  std::error_code error;
  // Only a clean "not found" counts as missing; any other status error falls through to the read,
  // which reports it.
  if (fs::status(path_, error).type() == fs::file_type::not_found) return kFileFailed;
  std::optional<std::vector<std::string>> lines = ReadTextLines(path_);
  if (!lines) {
    // Nothing of it is known: no save may replace it in this program run.
    fileUnread_ = true;
    host_.error(std::string(kReadError) + "\r\n\r\n" + path_ +
                UnreadCopyNote(KeepUnreadCopy(path_)));
    return kFileFailed;
  }
  // An empty file leaves no tasks and no save block.
  if (lines->empty()) return kNoLines;

  for (std::size_t row = 0; row < lines->size(); ++row) {
    const std::string& bytes = (*lines)[row];
    // Checked before parsing, so rows 0 to 255 load. For example, a 300-line file keeps its first
    // 256 tasks and stops at the 257th.
    if (row >= static_cast<std::size_t>(kTaskSlots)) {
      host_.error(kTooManyTasks + UnreadCopyNote(KeepUnreadCopy(path_)));
      return kFileFailed;
    }
    CodecResult line = Utf8FromCp932(bytes);
    TTimerTask task;
    // A conversion failure and a parse failure give the same warning, with the line numbered from
    // 1.
    if (!line.ok || !task.ParseTaskLine(line.text)) {
      std::optional<std::string> kept = KeepUnreadCopy(path_);
      // The lossy conversion lets the message show the bad line's bytes even when they are not
      // valid code page 932.
      host_.warn(std::string(kReadError) + "\r\n\r\n" + path_ + " : " + std::to_string(row + 1) +
                 "行目\r\n" + Utf8FromCp932Lossy(bytes) + UnreadCopyNote(kept));
      return kFileFailed;
    }
    AddTask(task);
  }
  return kLoaded;
}

int TTaskController::SaveTasks() {
  if (fileUnread_) {
    host_.error(std::string(kWriteError) + "\r\n\r\n" + path_ + "\r\n" + kUnreadNotSaved);
    return kFileFailed;
  }
  std::vector<std::string> lines;
  for (int slot = 0; slot < taskCount_; ++slot) {
    const TTimerTask& task = TaskSlots[static_cast<std::size_t>(slot)];
    // Saving stops at the first free slot, so no slot after it is written.
    if (task.IsFree()) break;
    std::string line = task.FormatTaskLine();
    CodecResult bytes = Cp932FromUtf8(line);
    // A line break inside the formatted line would split it into two file lines, and an
    // unconvertible character would leave a line that cannot be written.
    if (!bytes.ok || line.find_first_of("\r\n") != std::string::npos) {
      host_.error(std::string(kWriteError) + "\r\n\r\n" + std::to_string(slot + 1) + " : " +
                  task.TaskName);
      return kFileFailed;
    }
    lines.push_back(std::move(bytes.text));
  }
  if (!WriteFileAtomic(path_, JoinCrLf(lines))) {
    // errno is read right after the failed write, so it describes that failure.
    host_.error(std::string(kWriteError) + "\r\n\r\n" + path_ + " (" + std::strerror(errno) + ")");
    return kFileFailed;
  }
  return kLoaded;
}

TTaskController::Replaced TTaskController::ReplaceTasks(const std::vector<std::string>& lines) {
  // Parsed whole first, so that a failure leaves the slots as they are in the file.
  if (lines.size() > static_cast<std::size_t>(kTaskSlots)) return Replaced::LineFailed;
  std::vector<TTimerTask> parsed(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!parsed[i].ParseTaskLine(lines[i])) return Replaced::LineFailed;
  }
  ClearTasks();
  for (const TTimerTask& task : parsed) AddTask(task);
  // The slots already hold the new tasks when the save fails, so SaveFailed means memory and file
  // differ.
  return SaveTasks() == kLoaded ? Replaced::Saved : Replaced::SaveFailed;
}
