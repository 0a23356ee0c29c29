#pragma once
// All timer tasks: 256 slots, of which slots 0 to TaskCount() - 1 are in use, and their file
// "TimerTask.dat" in the program's folder (code page 932, CR LF, one task line per slot).

#include "timer/timer_task.h"

#include <array>
#include <string>
#include <vector>

class Host;

constexpr int kTaskSlots = 256;
constexpr const char* kTaskFileName = "TimerTask.dat";

class TTaskController {
 public:
  TTaskController(Host& host, const std::string& appDir);

  void ClearTasks();
  // Copies `task` into the next free slot; nothing happens when all 256 are in use.
  void AddTask(const TTimerTask& task);
  int TaskCount() const { return taskCount_; }

  // 0 read whole, 6 the file has no lines, 90 missing, unreadable or not read whole. Tasks read
  // before a bad line (or the first 256 of a longer file) stay; the file is then copied to
  // "TimerTask.dat.bak" first, so that the next save cannot lose the rest, and a message names
  // the line. A file that exists but cannot be read at all is reported, copied when it can be,
  // and never saved over (FileUnread).
  int LoadTasks();
  // Replaces the file with the lines of the slots in use (an empty file when there are none).
  // 0, or 90 after a failure (reported; the previous file stays as it was), also when the
  // last load could not read the file.
  int SaveTasks();
  // The last load found a file it could not read at all.
  bool FileUnread() const { return fileUnread_; }

  // The task list's rebuild: the slots become the tasks of `lines` (file lines, UTF-8) in order,
  // and are saved. When a line does not parse, or there are more than 256, nothing changes.
  enum class Replaced { Saved, LineFailed, SaveFailed };
  Replaced ReplaceTasks(const std::vector<std::string>& lines);

  const std::string& FilePath() const { return path_; }

  std::array<TTimerTask, kTaskSlots> TaskSlots;

 private:
  Host& host_;
  std::string path_;
  int taskCount_ = 0;
  bool fileUnread_ = false;
};
