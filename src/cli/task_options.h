#pragma once
// The options of `tasks add|edit|copy` and `tasks batch`: what the task editor's and the batch
// editor's controls hold, given on the command line.

#include "timer/task_batch_form.h"
#include "timer/task_form.h"

#include <optional>
#include <string>
#include <vector>

class Host;

// Changes `form` as the editor's controls would: a set type clears the real-time fields, "1回実行"
// clears end and interval. nullopt after a refusal was shown (an unknown option, a bad value, or
// --ftp without FTP=ON, whose box the editor does not show).
std::optional<TaskForm> EditedTaskForm(Host& host, TaskForm form,
                                       const std::vector<std::string>& args, bool ftpShown);

// The batch editor with the items named by the options ticked; nullopt after a refusal.
std::optional<TaskBatchForm> BatchFormOf(Host& host, const std::vector<std::string>& args,
                                         bool ftpShown);

inline constexpr const char* kTaskEditOptions =
    "[--name TEXT] [--type 0-8] [--once | --repeat] [--start-date yyyymmdd] [--start-time hhnn] "
    "[--end-date yyyymmdd] [--end-time hhnn] [--span 1-60] [--data-kind XXXX] "
    "[--kaisai yyyymmdd] [--courses 1,5-6] [--enabled on|off] [--ftp on|off] "
    "[--auto-update on|off] [--ended on|off]";

inline constexpr const char* kTaskBatchOptions =
    "[--enabled on|off] [--start-date yyyymmdd] [--end-date yyyymmdd] [--kaisai yyyymmdd] "
    "[--courses 1,5-6] [--ftp on|off] [--auto-update on|off] [--ended on|off]";
