/*
 * ConvertCodeField turns the raw text of a coded field into its display text according to the
 * field's type and the chosen form. A form below 1 returns the raw value. The types converted by
 * the output engine also come back unchanged. Every other type is handed to one lookup or
 * formatting function from the code tables. Only some of those functions take the form or the trim
 * flag, so those arguments matter only for those types.
 */
#include "custom/code_field.h"

#include "util/code_formats.h"
#include "util/code_tables.h"

std::string ConvertCodeField(FieldType type, std::string_view value, int form, bool trim) {
  // Form 0, and any negative form, keeps the raw code text.
  if (form < 1) return std::string(value);
  // No default, so the compiler lists each type that joins the enum: it gets its table here, or
  // is converted by the engine and returned unchanged below.
  switch (type) {
    case FieldType::X:
    case FieldType::N:
    case FieldType::Digits:
    case FieldType::Decimal1:
    case FieldType::Decimal2:
    case FieldType::SignedDigits:
    case FieldType::FT_YMD:
    case FieldType::FT_BOX:
    case FieldType::FT_BOX6:
    case FieldType::FT_TIMESA:
    case FieldType::FT_FS_FLG:
    case FieldType::FT_TB_FLG:
    case FieldType::FT_HK_FLG:
    case FieldType::FT_XX_BJCODE:
      // These types leave the switch and reach the final return unchanged.
      break;  // converted by the output engine itself
    // The form is passed on only to the types whose text differs between forms.
    case FieldType::FT_JOCODE: return CourseCountryName(value, form);
    case FieldType::FT_YOCODE: return WeekdayName(value, form);
    case FieldType::FT_SZCODE: return AffiliationName(value);
    case FieldType::FT_MASSHO_KUBUN: return RegistrationStatusName(value);
    case FieldType::FT_UKCODE: return HorseMark(value);
    case FieldType::FT_SXCODE: return SexName(value);
    case FieldType::FT_HSCODE: return BreedName(value);
    case FieldType::FT_KECODE: return CoatColourName(value);
    case FieldType::FT_BLINKER: return BlinkerMark(value);
    case FieldType::FT_MNCODE: return ApprenticeMark(value);
    case FieldType::FT_SHIKAKU_CODE: return RidingQualificationName(value);
    case FieldType::FT_GRCODE: return GradeName(value);
    case FieldType::FT_KSCODE: return RaceClassName(value, form);
    case FieldType::FT_KKCODE: return RaceSymbolText(value);
    case FieldType::FT_JSCODE: return WeightRuleName(value);
    case FieldType::FT_KJCODE: return RaceConditionName(value, form);
    case FieldType::FT_TRCODE: return TrackName(value, form);
    case FieldType::FT_WECODE: return WeatherName(value);
    case FieldType::FT_BJCODE: return GoingName(value, form);
    case FieldType::FT_IJCODE: return AbnormalityName(value, form);
    case FieldType::FT_DOCHAKU: return DeadHeatMark(value);
    case FieldType::FT_RECORD: return RecordUpdateName(value);
    case FieldType::FT_MINING: return MiningKindName(value);
    case FieldType::FT_KYAKUSHITSU: return RunningStyleName(value);
    case FieldType::FT_SACODE: return MarginText(value);
    // The trim flag reaches only the time and combination texts.
    case FieldType::FT_HHNN: return StartTimeText(value, trim);
    case FieldType::FT_SOHA: return RunningTimeText(value, form, trim);
    case FieldType::FT_MINING_SOHA: return MiningTimeText(value, form, trim);
    case FieldType::FT_ARRAY: return FlagArrayText(value);
    // The two combination types differ only in their separator: '-' for FT_KUMIBAN and '>' for
    // FT_KUMIBAN_TAN.
    case FieldType::FT_KUMIBAN: return CombinationText(value, '-', trim);
    case FieldType::FT_KUMIBAN_TAN: return CombinationText(value, '>', trim);
  }
  // Reached by the engine-converted types, and by any value of `type` outside the listed
  // enumerators.
  return std::string(value);
}
