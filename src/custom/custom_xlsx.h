#pragma once
// The Excel form of a custom output table: an .xlsx workbook of one sheet whose cells are the
// table's texts in Unicode, numbers left as the texts they are, empty cells left blank, and the
// title row, when the table has one, bold and frozen.

#include "custom/custom_engine.h"

#include <string>

class Host;

// Writes the workbook through a temporary file in the same folder, so that a failure leaves any
// previous file whole. Empty when written, else why not.
std::string WriteCustomXlsx(const std::string& path, const CustomTable& table);
// WriteCustomXlsx, with the error message naming the file when it fails.
bool ExportCustomXlsx(Host& host, const std::string& path, const CustomTable& table);
