/*
 * Fills option values from the arguments and reads number lists. ParseCommandOptions offers each
 * argument to TakeValue for each name in turn. TakeValue moves the index past a separate value, so
 * the outer loop resumes after it. ParseNumberList reads each comma-separated part with
 * ParseInteger.
 */
#include "util/command_options.h"

#include "util/integer_text.h"

#include <algorithm>

bool TakeValue(const std::vector<std::string>& args, std::size_t& i, const std::string& option,
               std::optional<std::string>& value) {
  const std::string& arg = args[i];
  if (arg == option) {
    if (i + 1 >= args.size()) return false;
    value = args[++i];
    return true;
  }
  // A prefix test, so "--from=" alone gives an empty value.
  if (arg.rfind(option + "=", 0) == 0) {
    value = arg.substr(option.size() + 1);
    return true;
  }
  return false;
}

bool ParseCommandOptions(const std::vector<std::string>& args,
                         const std::vector<std::string>& names,
                         std::map<std::string, std::string>& values) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    bool taken = false;
    for (const std::string& name : names) {
      std::optional<std::string> value;
      if (TakeValue(args, i, name, value)) {
        // A repeated option overwrites the earlier one, so the last one given wins.
        values[name] = *value;
        taken = true;
        break;
      }
    }
    if (!taken) return false;
  }
  return true;
}

std::optional<std::set<int>> ParseNumberList(const std::string& text, int last) {
  std::set<int> numbers;
  std::size_t start = 0;
  // The <= lets a final empty part be read, so "", "1," and ",2" all fail; "-3" fails too, as the
  // part before its dash is empty.
  while (start <= text.size()) {
    std::size_t end = std::min(text.find(',', start), text.size());
    std::string part = text.substr(start, end - start);
    std::size_t dash = part.find('-');
    std::optional<int> from = ParseInteger(part.substr(0, dash));
    std::optional<int> to = dash == std::string::npos ? from : ParseInteger(part.substr(dash + 1));
    if (!from || !to || *from < 1 || *to > last || *from > *to) return std::nullopt;
    for (int n = *from; n <= *to; ++n) numbers.insert(n);
    start = end + 1;
  }
  return numbers;
}
