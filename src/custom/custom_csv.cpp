#include "custom/custom_csv.h"

#include "util/comma_text.h"
#include "util/file_io.h"

namespace {

void AppendCell(std::string& text, const std::string& cell) {
  bool quoted = cell.find_first_of(",\"\r\n") != std::string::npos;
  text += quoted ? QuotedText(cell) : cell;
}

}  // namespace

std::string CustomCsvText(const CustomTable& table) {
  std::string text;
  for (const std::vector<std::string>& row : table.Rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) text += ',';
      AppendCell(text, row[i]);
    }
    text += "\r\n";
  }
  return text;
}

bool WriteCustomCsv(const std::string& path, const CustomTable& table) {
  return WriteFileAtomic(path, CustomCsvText(table));
}
