#pragma once
// The conversion of one field of the custom output by its field type, code form and trim
// setting. Values and results are code page 932.

#include "custom/field_type.h"

#include <string>
#include <string_view>

// A value its type cannot convert: a number that does not parse, a date that does not exist.
struct FieldConversionError {};

// `value` is the field as cut from its record; for FT_XX_BJCODE it is the whole race record
// (REC_RA), whose track code decides which going field counts. `trim` is the trim setting being
// 1. Throws FieldConversionError.
std::string ConvertFieldValue(FieldType type, std::string_view value, int form, bool trim);
