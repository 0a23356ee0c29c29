/*
 * Extracts workbook parts with unzip and reads them with regular expressions rather than an XML
 * parser. Only the shapes the program writes are understood: shared strings as plain <si><t>
 * items, and sheet cells that refer to them by index. XlsxCells builds the shared-string list
 * first, then resolves each cell's index into it, keeping its style.
 */
#include "support/xlsx_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <vector>

namespace {

std::string Unescaped(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities) {
    // Searching resumes one past the replacement, so inserted text is never rescanned. &amp; comes
    // last, so "&amp;lt;" becomes "&lt;" rather than "<".
    for (std::size_t at = text.find(entity); at != std::string::npos;
         at = text.find(entity, at + 1)) {
      text.replace(at, std::string(entity).size(), character);
    }
  }
  return text;
}

}  // namespace

std::string XlsxPart(const std::string& path, const std::string& part) {
  // Single quotes keep the shell from splitting the paths. stderr is discarded, so a missing part
  // simply yields empty text.
  const std::string command = "unzip -p '" + path + "' '" + part + "' 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run unzip";
    return "";
  }
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  ::pclose(pipe);
  return text;
}

std::map<std::string, XlsxCell> XlsxCells(const std::string& path) {
  std::vector<std::string> strings;
  const std::string shared = XlsxPart(path, "xl/sharedStrings.xml");
  // Only <si> items holding a single <t> of plain text match; only those are added to the list.
  const std::regex item("<si><t(?: [^>]*)?>([^<]*)</t></si>");
  for (std::sregex_iterator it(shared.begin(), shared.end(), item), end; it != end; ++it) {
    strings.push_back(Unescaped((*it)[1]));
  }
  std::map<std::string, XlsxCell> cells;
  const std::string sheet = XlsxPart(path, "xl/worksheets/sheet1.xml");
  // Group 1 is the reference, group 2 the remaining attributes, and group 4 the content. A
  // self-closing cell leaves group 4 empty, so it fails the value check below.
  const std::regex cell("<c r=\"([A-Z]+[0-9]+)\"([^>]*?)(/>|>(.*?)</c>)");
  const std::regex style(" s=\"([0-9]+)\"");
  const std::regex value("^<v>([0-9]+)</v>$");
  for (std::sregex_iterator it(sheet.begin(), sheet.end(), cell), end; it != end; ++it) {
    const std::string attributes = (*it)[2];
    const std::string content = (*it)[4];
    std::smatch found;
    // A cell is accepted only when it has t="s", its content is exactly one <v> with a number, and
    // that number indexes an existing shared string.
    if (attributes.find("t=\"s\"") == std::string::npos ||
        !std::regex_match(content, found, value) ||
        std::stoul(found[1]) >= strings.size()) {
      ADD_FAILURE() << "not a shared string cell: " << (*it)[0];
      continue;
    }
    XlsxCell& entry = cells[(*it)[1]];
    entry.text = strings[std::stoul(found[1])];
    // Without an s attribute the style keeps its default of 0.
    if (std::regex_search(attributes, found, style)) entry.style = std::stoi(found[1]);
  }
  return cells;
}
