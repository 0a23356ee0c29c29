#pragma once
// Field types of the custom output definitions, as named in the definition files: the types the
// output engine converts itself, then those converted through the JV-Data code tables.

#include <optional>
#include <string_view>

enum class FieldType {
  X,             // "X": text, trimmed of blanks and control characters
  N,             // "N": text, trimmed of blanks including the full-width one
  Digits,        // "9": an integer, trimmed of its leading zeros
  Decimal1,      // "0.9": one fraction digit
  Decimal2,      // "0.99": two fraction digits
  SignedDigits,  // "S9": a signed integer
  FT_YMD,
  FT_BOX,
  FT_BOX6,
  FT_TIMESA,
  FT_FS_FLG,
  FT_TB_FLG,
  FT_HK_FLG,
  FT_XX_BJCODE,
  FT_JOCODE,
  FT_YOCODE,
  FT_SZCODE,
  FT_MASSHO_KUBUN,
  FT_UKCODE,
  FT_SXCODE,
  FT_HSCODE,
  FT_KECODE,
  FT_BLINKER,
  FT_MNCODE,
  FT_SHIKAKU_CODE,
  FT_GRCODE,
  FT_KSCODE,
  FT_KKCODE,
  FT_JSCODE,
  FT_KJCODE,
  FT_TRCODE,
  FT_WECODE,
  FT_BJCODE,
  FT_IJCODE,
  FT_DOCHAKU,
  FT_RECORD,
  FT_MINING,
  FT_KYAKUSHITSU,
  FT_SACODE,
  FT_HHNN,
  FT_SOHA,
  FT_MINING_SOHA,
  FT_ARRAY,
  FT_KUMIBAN,
  FT_KUMIBAN_TAN,
};

// The type named exactly `name` (case matters), or nullopt for a name no type has.
std::optional<FieldType> FieldTypeFromName(std::string_view name);
