#pragma once
// The CSV form of a custom output table: code page 932 as the cells are, CR LF after every row,
// cells holding a comma, a double quote or a line break enclosed in double quotes (inner ones
// doubled), empty cells written as nothing. The display sheet's clipboard copy is the same form
// with tabs, as spreadsheets paste it.

#include "custom/custom_engine.h"

#include <string>
#include <string_view>
#include <vector>

class Host;

// Cells joined by `separator`, `lineEnd` after every row; a cell holding the separator, a double
// quote or a line break is enclosed in double quotes, inner ones doubled.
std::string DelimitedText(const std::vector<std::vector<std::string>>& rows, char separator,
                          std::string_view lineEnd);

std::string CustomCsvText(const CustomTable& table);

// Writes the file whole; false (errno set) when it could not be written.
bool WriteCustomCsv(const std::string& path, const CustomTable& table);
// WriteCustomCsv, with the error message naming the file when it fails.
bool ExportCustomCsv(Host& host, const std::string& path, const CustomTable& table);
