/*
 * Turns rows of cells into delimited text and writes it as the custom output's CSV file.
 * DelimitedText does the quoting, CustomCsvText fixes the comma and CR LF, WriteCustomCsv writes
 * through WriteFileAtomic, and ExportCustomCsv adds the error message.
 */
#include "custom/custom_csv.h"

#include "util/comma_text.h"
#include "util/file_io.h"
#include "util/host.h"

#include <cerrno>
#include <cstring>

std::string DelimitedText(const std::vector<std::vector<std::string>>& rows, char separator,
                          std::string_view lineEnd) {
  // The trailing '\0' ends the set, since find_first_of reads a char pointer as a C string.
  const char specials[] = {separator, '"', '\r', '\n', '\0'};
  std::string text;
  for (const std::vector<std::string>& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) text += separator;
      const std::string& cell = row[i];
      // Example: with ',' the cell a,b goes through QuotedText, while ab is written as it is; an
      // empty cell adds nothing between separators.
      text += cell.find_first_of(specials) != std::string::npos ? QuotedText(cell) : cell;
    }
    text += lineEnd;
  }
  return text;
}

std::string CustomCsvText(const CustomTable& table) {
  return DelimitedText(table.Rows, ',', "\r\n");
}

bool WriteCustomCsv(const std::string& path, const CustomTable& table) {
  return WriteFileAtomic(path, CustomCsvText(table));
}

bool ExportCustomCsv(Host& host, const std::string& path, const CustomTable& table) {
  if (WriteCustomCsv(path, table)) return true;
  // The message ends with the system's text for errno as the failed write left it.
  host.error("CSV ファイルを書き込めませんでした\r\nファイル名 = " + path + "\r\n" +
             std::strerror(errno));
  return false;
}
