/*
 * Writes a CustomTable as a one-sheet .xlsx file. FillSheet puts each non-empty cell into the
 * libxlsxwriter workbook as a string, converted from code page 932 to UTF-8. When the table has a
 * title row, row 0 is bold and frozen. WriteCustomXlsx closes the workbook into a hidden temporary
 * file beside the target and renames it over the target. ExportCustomXlsx hands any failure text
 * to the host as an error.
 */
#include "custom/custom_xlsx.h"

#include "util/cp932.h"
#include "util/host.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

// The library writes the file only when the workbook is closed; until then it holds the cells.
lxw_error FillSheet(lxw_workbook* workbook, const CustomTable& table) {
  // A null name lets the library choose the default sheet name.
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
  if (sheet == nullptr) return LXW_ERROR_MEMORY_MALLOC_FAILED;
  lxw_format* bold = nullptr;
  if (table.HasTitleRow) {
    bold = workbook_add_format(workbook);
    if (bold == nullptr) return LXW_ERROR_MEMORY_MALLOC_FAILED;
    format_set_bold(bold);
    worksheet_freeze_panes(sheet, 1, 0);
  }
  for (std::size_t r = 0; r < table.Rows.size(); ++r) {
    // Only row 0 gets the bold format; without a title row, bold stays null and every cell is
    // plain.
    lxw_format* format = r == 0 ? bold : nullptr;
    const std::vector<std::string>& row = table.Rows[r];
    for (std::size_t c = 0; c < row.size(); ++c) {
      // Skipped cells are never written, so they stay blank instead of holding an empty string.
      if (row[c].empty()) continue;
      lxw_error error =
          worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                 Utf8FromCp932Lossy(row[c]).c_str(), format);
      if (error != LXW_NO_ERROR) return error;
    }
  }
  return LXW_NO_ERROR;
}

}  // namespace

std::string WriteCustomXlsx(const std::string& path, const CustomTable& table) {
  const std::filesystem::path target(path);
  // For "out/list.xlsx" and process 1234, the temporary is "out/.list.xlsx.tmp1234". It sits in
  // the same folder as the target, and the process id keeps two processes apart.
  const std::string temp = (target.parent_path() / ("." + target.filename().string() + ".tmp" +
                                                    std::to_string(::getpid())))
                               .string();
  lxw_workbook* workbook = workbook_new(temp.c_str());
  if (workbook == nullptr) return lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED);
  lxw_error filled = FillSheet(workbook, table);
  lxw_error closed = workbook_close(workbook);  // frees the workbook, writes when filled
  // A filling error is reported first, but the close still had to run to free the workbook.
  lxw_error error = filled != LXW_NO_ERROR ? filled : closed;
  std::string reason;
  if (error != LXW_NO_ERROR) {
    reason = lxw_strerror(error);
  } else if (std::rename(temp.c_str(), path.c_str()) != 0) {
    reason = std::strerror(errno);
  }
  // Any failure, in writing or in renaming, removes the temporary so no hidden file stays behind.
  if (!reason.empty()) std::remove(temp.c_str());
  return reason;
}

bool ExportCustomXlsx(Host& host, const std::string& path, const CustomTable& table) {
  std::string reason = WriteCustomXlsx(path, table);
  if (reason.empty()) return true;
  host.error("Excel ファイルを書き込めませんでした\r\nファイル名 = " + path + "\r\n" + reason);
  return false;
}
