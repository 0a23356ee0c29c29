/*
 * PersistedSettings builds the one table of section, key, field pointer and default text. Loading,
 * saving and the rules all walk it, and its order is the order of keys in the saved file.
 * StoreSetting parses text into the field according to the pointer's type, and SettingValue
 * formats the field back. The pointers point into `c`, and the defaults that depend on AppDir and
 * weekAgo are fixed when the table is built. A table is valid only for the object it was built
 * from.
 */
#include "config/settings_table.h"

#include "config/tconfig.h"
#include "util/integer_text.h"

#include <limits>

namespace {

// Parses into int, then checks the field's own range. For a uint8_t, "300" and "-1" are
// OutOfRange, "abc" is NotNumber, and "99999999999" is OutOfRange through IsIntegerText.
template <typename Int>
SettingStatus StoreInteger(Int* field, std::string_view value) {
  std::optional<int> parsed = ParseInteger(value);
  // A number too large even for an int is out of range like any other, not a missing value.
  if (!parsed) return IsIntegerText(value) ? SettingStatus::OutOfRange : SettingStatus::NotNumber;
  // Widening to int64 keeps the comparisons signed for every Int. For int32_t the check can never
  // fail.
  std::int64_t number = *parsed;
  if (number < std::numeric_limits<Int>::min() || number > std::numeric_limits<Int>::max()) {
    return SettingStatus::OutOfRange;
  }
  *field = static_cast<Int>(number);
  return SettingStatus::Ok;
}

}  // namespace

std::vector<PersistedSetting> PersistedSettings(TConfig& c, const std::string& weekAgo) {
  std::vector<PersistedSetting> table = {
      {"FTP", "FtpURL", &c.FtpURL, ""},
      {"FTP", "FtpUserName", &c.FtpUserName, ""},
      {"FTP", "FtpPassword", &c.FtpPassword, ""},
      {"FUNCTION", "FuncSet", &c.FuncSet, "1"},
      {"FUNCTION", "FuncLegacy", &c.FuncLegacy, "1"},
      {"FUNCTION", "FuncRtd", &c.FuncRtd, "1"},
      {"FUNCTION", "FuncCustom", &c.FuncCustom, "1"},
      {"FUNCTION", "FuncKobetsuChikuseki", &c.FuncKobetsuChikuseki, "1"},
      {"FUNCTION", "FuncKobetsuSokuho", &c.FuncKobetsuSokuho, "1"},
      {"FUNCTION", "FirstPage", &c.FirstPage, "0"},
  };
  // Only slot 0 has a folder default. Empty slots fall back to OutDir[0] through GetOutDir.
  for (int slot = 0; slot < kOutDirSlots; ++slot) {
    table.push_back({"FOLDER", "OutDir" + std::to_string(slot), &c.OutDir[slot],
                     slot == 0 ? c.AppDir + "/Data" : ""});
  }
  for (int kind = 1; kind <= kFromTimeKinds; ++kind) {
    table.push_back({"SET", "FromTime" + std::to_string(kind), &c.FromTime[kind], weekAgo});
  }
  table.insert(table.end(), {
      {"LEGACY", "LegLzhOut", &c.LegLzhOut, "1"},
      {"LEGACY", "LegDenmaType", &c.LegDenmaType, "0"},
      {"LEGACY", "LegSeisekiType", &c.LegSeisekiType, "0"},
      {"LEGACY", "LegChihoType", &c.LegChihoType, "0"},
      {"LEGACY", "LegChihoFromTime", &c.LegChihoFromTime, weekAgo},
      {"LEGACY", "LegChihoHuseigoYokusei", &c.LegChihoHuseigoYokusei, "0"},
      {"LEGACY", "LegKyuKyu", &c.LegKyuKyu, "0"},
      {"LEGACY", "IgnoreShuseiData", &c.IgnoreShuseiData, "0"},
  });
  // Set 0 gets the name suffix "1", set 1 gets "2", and so on. The check pattern defaults to 14
  // zeros.
  for (int set = 0; set < kLegSets; ++set) {
    std::string n = std::to_string(set);
    table.push_back({"LEGACY", "LegSetName" + n, &c.LegSetName[set], "一括" + std::to_string(set + 1)});
    table.push_back({"LEGACY", "LegSetCheck" + n, &c.LegSetCheck[set], "00000000000000"});
  }
  // Keep the kCustomSection entries after AUTODATE. LoadSettings runs the older-file import when
  // it reaches the first of them, so later entries are loaded after the import.
  table.insert(table.end(), {
      {"SOKUHO", "RealTimeDefault", &c.RealTimeDefault, "0"},
      {"TIMER", "TimerEnabled", &c.TimerEnabled, "0"},
      {"TIMER", "NamingPattern", &c.NamingPattern, "0"},
      {"TIMER", "ControlPopup", &c.ControlPopup, "0"},
      {"AUTODATE", "KijunYobi", &c.KijunYobi, "5"},
      {"AUTODATE", "KijunHH", &c.KijunHH, "18"},
      {"AUTODATE", "KijunNN", &c.KijunNN, "30"},
      {kCustomSection, "CustomLatestFromTime", &c.CustomLatestFromTime, weekAgo},
      {kCustomSection, "FormSheetTop", &c.FormSheetTop, "0"},
      {kCustomSection, "FormSheetLeft", &c.FormSheetLeft, "0"},
      {kCustomSection, "FormSheetWidth", &c.FormSheetWidth, "800"},
      {kCustomSection, "FormSheetHeight", &c.FormSheetHeight, "600"},
      {kCustomSection, "FormSheetMax", &c.FormSheetMax, "0"},
      {kCustomSection, "CustomFieldAlarm", &c.CustomFieldAlarm, "1"},
      {kCustomSection, "CustomMaxField", &c.CustomMaxField, "255"},
  });
  return table;
}

SettingStatus StoreSetting(const PersistedSetting& setting, std::string_view value) {
  struct Store {
    std::string_view value;
    // The text is stored as given, with no range check. The rules in settings_rules check it
    // afterwards.
    SettingStatus operator()(std::string* field) const {
      *field = value;
      return SettingStatus::Ok;
    }
    // Any integer text other than 0 is true, including one too large for an int. Non-numeric text
    // is NotNumber and leaves the field unchanged.
    SettingStatus operator()(bool* field) const {
      std::optional<int> number = ParseInteger(value);
      if (!number && !IsIntegerText(value)) return SettingStatus::NotNumber;
      *field = !number || *number != 0;  // a number too large for an int is not 0
      return SettingStatus::Ok;
    }
    SettingStatus operator()(std::int32_t* field) const { return StoreInteger(field, value); }
    SettingStatus operator()(std::uint8_t* field) const { return StoreInteger(field, value); }
    SettingStatus operator()(std::uint16_t* field) const { return StoreInteger(field, value); }
  };
  return std::visit(Store{value}, setting.field);
}

std::string SettingValue(const PersistedSetting& setting) {
  struct Format {
    std::string operator()(const std::string* field) const { return *field; }
    std::string operator()(const bool* field) const { return *field ? "1" : "0"; }
    std::string operator()(const std::int32_t* field) const { return std::to_string(*field); }
    // std::to_string promotes the uint8_t to int, so 255 prints as "255" and not as a character.
    std::string operator()(const std::uint8_t* field) const { return std::to_string(*field); }
    std::string operator()(const std::uint16_t* field) const { return std::to_string(*field); }
  };
  return std::visit(Format{}, setting.field);
}
