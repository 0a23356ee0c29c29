/*
 * Maps each field type name to the code-form choices the definition editor offers, and turns a
 * stored code form into its column text. The table is built once, on the first call of
 * CodeFormChoices, by BuildChoiceTable. That function lists the types with their own choices, then
 * adds the types whose only choice is no conversion or conversion. The lookup returns a reference
 * into the static table, or to a static empty list, so the result stays valid for the rest of the
 * program.
 */
#include "custom/code_form_choices.h"

#include <map>

namespace {

using Choices = std::vector<std::string>;

// std::less<> lets find take a std::string_view without building a std::string; lists used by
// several types are declared once and copied into each entry.
std::map<std::string, Choices, std::less<>> BuildChoiceTable() {
  const Choices decimal{"小数点なし", "小数点あり"};
  const Choices box{"変換なし", "1-2-3-着外", "1-2-3-4-5-着外"};
  const Choices twoOne{"変換なし", "２文字", "１文字"};
  const Choices detail{"変換なし", "詳細", "簡易"};
  const Choices going{"変換なし", "２文字", "１文字", "記号"};
  const Choices flag{"変換なし", "変換あり", "ありのみ表示"};
  const Choices yesNo{"変換なし", "変換あり"};
  std::map<std::string, Choices, std::less<>> table{
      {"0.9", decimal},
      {"0.99", decimal},
      {"FT_YMD", {"変換なし", "yyyy/mm/dd", "mm/dd"}},
      {"FT_BOX", box},
      {"FT_BOX6", box},
      {"FT_JOCODE", twoOne},
      {"FT_YOCODE", {"変換なし", "変換あり（JRA形式）"}},
      {"FT_KSCODE", detail},
      {"FT_KJCODE", detail},
      {"FT_TRCODE", detail},
      {"FT_BJCODE", going},
      {"FT_XX_BJCODE", going},
      {"FT_IJCODE", {"変換なし", "変換あり", "１文字"}},
      {"FT_SOHA", {"変換なし", "9:99.9", "9.99.9"}},
      {"FT_MINING_SOHA", {"変換なし", "9:99.99", "9.99.99"}},
      {"FT_TIMESA", {"変換なし", "符号あり", "符号なし"}},
      {"FT_FS_FLG", flag},
      {"FT_TB_FLG", flag},
      {"FT_HK_FLG", flag},
  };
  // The types whose only choice is whether to convert; the editor knows FT_ZAIKYU_FLG and
  // FT_SACORD although the engine does not convert them.
  for (const char* type :
       {"FT_SZCODE", "FT_MASSHO_KUBUN", "FT_ZAIKYU_FLG", "FT_UKCODE", "FT_SXCODE", "FT_HSCODE",
        "FT_KECODE", "FT_BLINKER", "FT_SACODE", "FT_MNCODE", "FT_SHIKAKU_CODE", "FT_GRCODE",
        "FT_KKCODE", "FT_JSCODE", "FT_HHNN", "FT_WECODE", "FT_DOCHAKU", "FT_RECORD", "FT_MINING",
        "FT_KYAKUSHITSU", "FT_SACORD", "FT_ARRAY", "FT_KUMIBAN", "FT_KUMIBAN_TAN"}) {
    // emplace keeps an existing key, so a type listed both above and here would keep its earlier
    // choices.
    table.emplace(type, yesNo);
  }
  return table;
}

}  // namespace

const std::vector<std::string>& CodeFormChoices(std::string_view fieldType) {
  // A function-local static is initialized only on the first call, and that initialization is
  // thread-safe in C++11 and later.
  static const std::map<std::string, Choices, std::less<>> table = BuildChoiceTable();
  static const Choices none;
  auto found = table.find(fieldType);
  // Example: "FT_BOX" gives three choices, so its code forms are 0, 1 and 2; "X" is not in the
  // table and gets the empty list.
  return found == table.end() ? none : found->second;
}

std::string CodeFormText(std::int32_t codeForm) {
  if (codeForm < 0) return "";
  // Example: 0 gives "なし" and 2 gives "ﾊﾟﾀｰﾝ2", the half-width prefix followed by the decimal
  // digits.
  return codeForm == 0 ? "なし" : "ﾊﾟﾀｰﾝ" + std::to_string(codeForm);
}
