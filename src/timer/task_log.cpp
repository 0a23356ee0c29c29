/*
 * Appends time-stamped lines to the task log pane. When the clock's date moves past the configured
 * LogDay, it first writes both panes to that day's files, then advances LogDay.
 */
#include "timer/task_log.h"

#include "config/tconfig.h"
#include "util/cp932.h"
#include "util/file_io.h"
#include "util/host.h"

#include <filesystem>
#include <vector>

void TTaskLog::AddTaskLog(const std::string& text, int before, int after) {
  TaskTime now = clock_();
  TaskDate today = DateOf(now);
  // LogDay is updated only after SaveDay, which names the files by the old LogDay. A clock set
  // back to an earlier date never triggers a save.
  if (today > config_.LogDay) {
    SaveDay(now);
    config_.LogDay = today;
  }
  LogPane& pane = host_.taskLog();
  for (int i = 0; i < before; ++i) pane.appendLine("");
  pane.appendLine(FormatClockTime(now) + " " + text);
  for (int i = 0; i < after; ++i) pane.appendLine("");
  // Pumping lets the pane repaint during long task work.
  host_.pump();
}

void TTaskLog::SaveDay(TaskTime now) {
  struct DayFile {
    LogPane& pane;
    const char* prefix;
  } files[] = {{host_.mainLog(), "Log_"}, {host_.taskLog(), "AutoTaskLog_"}};
  std::vector<std::string> failed;
  std::error_code ignored;
  std::filesystem::create_directories(config_.LogSaveDir, ignored);
  for (DayFile& file : files) {
    std::string path =
        config_.LogSaveDir + "/" + file.prefix + FormatDayText(config_.LogDay) + ".txt";
    std::vector<std::string> lines;
    // The lossy conversion lets characters outside code page 932 no longer block the write.
    for (const std::string& line : file.pane.allLines()) lines.push_back(Cp932FromUtf8Lossy(line));
    if (WriteFileAtomic(path, JoinCrLf(lines))) {
      file.pane.clear();
    } else {
      failed.push_back(path);
    }
  }
  // The text stays in its pane and goes into the next day's file.
  for (const std::string& path : failed) {
    host_.taskLog().appendLine(FormatClockTime(now) + " !! ログを保存できませんでした． " +
                               path);
  }
}
