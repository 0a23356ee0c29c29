#pragma once
// The CSV form of a custom output table: code page 932 as the cells are, CR LF after every row,
// cells holding a comma, a double quote or a line break enclosed in double quotes (inner ones
// doubled), empty cells written as nothing.

#include "custom/custom_engine.h"

#include <string>

std::string CustomCsvText(const CustomTable& table);

// Writes the file whole; false (errno set) when it could not be written.
bool WriteCustomCsv(const std::string& path, const CustomTable& table);
