#pragma once
// Reads back what an .xlsx workbook holds, through the unzip program and a few patterns over its
// XML parts: enough to check the cells and the title row of the workbooks the program writes.

#include <map>
#include <string>

// The text of one part of the workbook ("xl/worksheets/sheet1.xml"), empty when there is none.
std::string XlsxPart(const std::string& path, const std::string& part);

struct XlsxCell {
  std::string text;  // the shared string, XML entities resolved
  int style = 0;     // the cell's style index, 0 without one
};

// The string cells of the first sheet by reference ("A1", "B2", …). A cell of any other kind
// fails the calling test.
std::map<std::string, XlsxCell> XlsxCells(const std::string& path);
