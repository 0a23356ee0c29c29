#pragma once
// The legacy page and menu on the command line, the sub-commands of `legacy` beside `convert`:
//   run [--preset 1|2|3] [--day N | --all-days] [--boxes LIST]   the weekly run (kind 2)
//   past --from yyyymmdd --to yyyymmdd [--old-old]                past results (kinds 7, 10)
//   active-persons                                                every active jockey and trainer (8)
//   preset show | preset store N [--name TEXT] [--boxes LIST] [--all-days]
// LIST names the boxes by the kinds of `legacy convert`, "-kk" for a "旧々" box:
// card,card-kk,results.

#include "cli/command.h"

#include <string>
#include <vector>

inline constexpr const char* kLegacyRunArguments =
    "run [--preset 1|2|3] [--day N | --all-days] [--boxes LIST] | past --from yyyymmdd --to "
    "yyyymmdd [--old-old] | active-persons | preset show | preset store N [--name TEXT] "
    "[--boxes LIST] [--all-days]";

// Whether `name` is one of the sub-commands above.
bool IsLegacyRunCommand(const std::string& name);

// Runs it; the exit status.
int RunLegacyRunCommand(CliContext& context, const std::vector<std::string>& args);
