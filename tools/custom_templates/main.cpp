// custom_templates: writes the supplied record definition files ("REC_RA.dat" …) and templates
// ("TEMPLATE_DENMA.tpl" …) of the custom output from the JV-Data layout tables, the field type
// rules of field_types.tsv and the field lists of templates.tsv.
//   custom_templates FIELD_TYPES_TSV TEMPLATES_TSV OUT_DIR

#include "custom/custom_data_type.h"
#include "custom/custom_definition.h"
#include "util/file_io.h"
#include "util/jvdata_layout.h"
#include "util/stderr_host.h"

#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

// Each of these six record types gets a REC_<type>.dat file. They are also the only record types a
// template line may name.
const char* const kRecordTypes[] = {"RA", "SE", "HR", "UM", "KS", "CH"};

// A rule matches by record type, or "*", and then by kind when kind is set, otherwise by a full
// match of the name pattern. The first matching rule in file order wins.
struct TypeRule {
  std::string record;  // "*" for every record type
  std::string kind;    // a layout kind, or empty
  std::regex name;
  std::string fieldType;
  // trim and form are copied into the field's Trim and CodeForm.
  int trim = 0;
  int form = 0;
};

// The tab-separated cells of each line that is neither empty nor a comment.
std::vector<std::vector<std::string>> ReadTable(const std::string& path) {
  std::optional<std::vector<std::string>> lines = ReadTextLines(path);
  if (!lines) throw std::runtime_error("cannot read " + path);
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : *lines) {
    // Empty lines and lines starting with '#' are skipped.
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::size_t start = 0;
    // Each tab ends a cell and the rest after the last tab is the final cell. So "a\tb\t" gives
    // three cells with an empty last one, and a line with no tab gives one cell. substr with npos
    // takes the rest of the line.
    for (std::size_t tab = line.find('\t');; tab = line.find('\t', start)) {
      cells.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    rows.push_back(cells);
  }
  return rows;
}

std::vector<TypeRule> ReadRules(const std::string& path) {
  std::vector<TypeRule> rules;
  for (const auto& cells : ReadTable(path)) {
    // The five cells are: record, name pattern or "kind=…", field type, trim and form. A kept line
    // always has at least one cell, so cells[0] exists. stoi throws on a non-number, and main
    // reports it.
    if (cells.size() != 5) throw std::runtime_error("a rule needs five cells: " + cells[0]);
    TypeRule rule;
    rule.record = cells[0];
    // rfind at position 0 is a prefix test: "kind=X" sets kind to "X" and leaves the pattern
    // unused.
    if (cells[1].rfind("kind=", 0) == 0) {
      rule.kind = cells[1].substr(5);
    } else {
      rule.name = std::regex(cells[1]);
    }
    rule.fieldType = cells[2];
    rule.trim = std::stoi(cells[3]);
    rule.form = std::stoi(cells[4]);
    rules.push_back(std::move(rule));
  }
  return rules;
}

CustomField DefinitionEntry(const JvRecordLayout& layout, const JvField& field,
                            const std::vector<TypeRule>& rules) {
  // Rules are tried in file order and the first match returns, so specific rules must come before
  // broader "*" ones.
  for (const TypeRule& rule : rules) {
    if (rule.record != "*" && rule.record != layout.type) continue;
    bool matches =
        rule.kind.empty() ? std::regex_match(field.name, rule.name) : rule.kind == field.kind;
    if (!matches) continue;
    CustomField entry;
    entry.OutputFlag = 1;
    entry.RecordType = layout.type;
    entry.ItemNo = std::to_string(field.no);
    entry.ItemName = field.name;
    // The title starts as the field name; a template line may replace it.
    entry.Title = field.name;
    // Position and length are narrowed to 16 bits.
    entry.Start = static_cast<std::uint16_t>(field.pos);
    entry.Length = static_cast<std::uint16_t>(field.len);
    entry.FieldType = rule.fieldType;
    entry.Trim = rule.trim;
    entry.CodeForm = rule.form;
    return entry;
  }
  // Every field needs a rule; one unmatched field stops the whole run.
  throw std::runtime_error("no field type rule for " + layout.type + " " + field.name);
}

void Save(TCustom& definition, const std::string& path) {
  // A non-zero result from SaveDefinition is a failure. Each written path is printed on stdout.
  if (definition.SaveDefinition(path) != 0) throw std::runtime_error("cannot write " + path);
  std::printf("%s\n", path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  // Exit codes: 2 for wrong usage, 1 for any error caught below, 0 for success.
  if (argc != 4) {
    std::fprintf(stderr, "usage: custom_templates FIELD_TYPES_TSV TEMPLATES_TSV OUT_DIR\n");
    return 2;
  }
  try {
    StderrHost host;
    const std::vector<TypeRule> rules = ReadRules(argv[1]);
    const std::string outDir = argv[3];

    // The record definitions: every field of each record type.
    std::map<std::string, std::vector<CustomField>> entries;
    for (const char* type : kRecordTypes) {
      const JvRecordLayout* layout = FindJvRecordLayout(type);
      TCustom definition(host);
      // The definition is sized to the field count before filling. Field is 1-based, so the count
      // after push_back is the new field's index: the first field goes to 1.
      definition.ResetDefinition(static_cast<std::uint16_t>(layout->fields.size()), 1);
      definition.DataType = type;
      for (const JvField& field : layout->fields) {
        // entries keeps every field per record type so the template step can copy them.
        entries[type].push_back(DefinitionEntry(*layout, field, rules));
        definition.Field(static_cast<int>(entries[type].size())) = entries[type].back();
      }
      Save(definition, outDir + "/REC_" + type + ".dat");
    }

    // The templates: their fields taken from the record definitions.
    std::map<std::string, std::vector<CustomField>> templates;
    for (const auto& cells : ReadTable(argv[2])) {
      // A template line holds the template code, the record type, a 1-based field number, and
      // optionally a title and a trim. The record type must be one built above.
      if (cells.size() < 3 || !entries.count(cells[1])) {
        throw std::runtime_error("bad template line for " + cells[0]);
      }
      // at() throws on a number past the end. "0" becomes size_t(-1) and throws too.
      CustomField entry = entries[cells[1]].at(std::size_t(std::stoi(cells[2]) - 1));
      // Empty title or trim cells keep the values from the record definition.
      if (cells.size() > 3 && !cells[3].empty()) entry.Title = cells[3];
      if (cells.size() > 4 && !cells[4].empty()) entry.Trim = std::stoi(cells[4]);
      templates[cells[0]].push_back(entry);
    }
    TCustomDataType catalogue;
    // One template file is written for each data type in the catalogue. templates[code] yields an
    // empty list for a code with no lines, and that stops the run.
    for (int i = 0; i < catalogue.Count(); ++i) {
      const std::string& code = catalogue.At(i).Code;
      const std::vector<CustomField>& fields = templates[code];
      if (fields.empty()) throw std::runtime_error("no fields for the template " + code);
      TCustom definition(host);
      definition.ResetDefinition(static_cast<std::uint16_t>(fields.size()), 1);
      definition.DataType = code;
      for (std::size_t f = 0; f < fields.size(); ++f) definition.Field(int(f) + 1) = fields[f];
      Save(definition, outDir + "/" + catalogue.TemplateFileName(i));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "custom_templates: %s\n", e.what());
    return 1;
  }
  return 0;
}
