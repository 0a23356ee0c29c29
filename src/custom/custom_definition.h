#pragma once
// A custom output definition: the data type, whether a title row is output, and up to 999 field
// entries saying which bytes of which record become a column and how they are converted. The
// record definition files ("REC_RA.dat"), the templates ("TEMPLATE_DENMA.tpl") and the users'
// definitions share one file form: a profile file in code page 932 with a HEADER section and one
// FieldDef line of twelve comma-separated values per entry. Texts in memory are UTF-8.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Host;

constexpr int kCustomMaxFields = 999;

struct CustomField {
  std::uint8_t OutputFlag = 0;  // 1: the field is a column of the output
  std::string RecordType;       // "RA", "SE", …: the column REC_ + it is read
  std::string ItemNo;
  std::string ItemName;
  std::string Title;        // the column title of the title row
  std::uint16_t Start = 0;  // 1-based byte position in the record line
  std::uint16_t Length = 0;
  std::string FieldType;      // "X", "9", "FT_YMD", …
  std::int32_t Trim = 0;      // -1 not applicable, 0 off, 1 on
  std::int32_t CodeForm = 0;  // -1 not applicable, 0 no conversion, 1..3 the variant
  std::int32_t Reserved1 = 0;
  std::int32_t Reserved2 = 0;

  bool operator==(const CustomField&) const = default;
};

// The twelve values of a FieldDef line, in file order.
std::vector<std::string> FieldValues(const CustomField& field);
// The entry of twelve such values (more are ignored); nullopt for fewer, or for a number that
// does not parse or does not fit its field.
std::optional<CustomField> FieldFromValues(const std::vector<std::string>& values);

class TCustom {
 public:
  explicit TCustom(Host& host) : host_(host) {}
  TCustom(const TCustom&) = delete;
  TCustom& operator=(const TCustom&) = delete;

  // 0 loaded; 6 no such file; 9 no entries; 90 the file cannot be read whole (the message names
  // the file and the line; the header and the entries read before stay). Entries above the
  // field count are left as they were.
  int LoadDefinition(const std::string& path);
  // Writes the header and entries 1 .. FieldCount through a temporary file, so that a failure
  // leaves the previous file whole. 0, or 90 after the message.
  int SaveDefinition(const std::string& path);
  // Sets the field count and the title flag and clears every entry.
  void ResetDefinition(std::uint16_t fieldCount, std::uint8_t titleFlag);

  // Entry i (1 .. 999); another number throws std::out_of_range.
  CustomField& Field(int i) { return fields_.at(std::size_t(i - 1)); }
  const CustomField& Field(int i) const { return fields_.at(std::size_t(i - 1)); }

  std::string DataType;
  std::uint8_t TitleOut = 1;
  std::uint16_t FieldCount = 0;
  std::uint16_t OutputCount = 0;  // entries with OutputFlag 1, counted when loading
  std::string DateFilter = "*";   // "yyyymmdd" or "*", for the next query
  std::string CourseFilter = "*";
  std::string RaceFilter = "*";

 private:
  Host& host_;
  std::array<CustomField, kCustomMaxFields> fields_;
};
