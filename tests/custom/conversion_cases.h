#pragma once
// Field conversions as tables of cases: field type name, value as cut from the record, code form,
// trim setting and the expected text. Values and texts are code page 932.

#include "custom/field_type.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ConversionCase {
  const char* type;
  std::string value;
  int form;
  bool trim;
  std::optional<std::string> expected;  // nullopt: the conversion fails
};

// The converter under test; nullopt when it failed.
using FieldConverter =
    std::function<std::optional<std::string>(FieldType, std::string_view, int, bool)>;

// Every case goes through the type's name, as the definition files give it, so that a name mapped
// to the wrong conversion fails too.
void ExpectFieldConversions(const std::vector<ConversionCase>& cases,
                            const FieldConverter& convert);
