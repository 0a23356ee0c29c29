#pragma once
// What the definition editor offers for a field's code form: the conversion choices of its field
// type (the choice's position is the code form stored) and the text of the editor's column
// "コード変換". Texts are UTF-8.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The choices for `fieldType` ("0.9", "FT_YMD", …), in order; empty for a type without choices
// ("X", "N", "9", an unknown or an empty type).
const std::vector<std::string>& CodeFormChoices(std::string_view fieldType);

// "" for a field without a conversion choice (-1 or another negative form), "なし" for 0,
// "ﾊﾟﾀｰﾝ" and the number for 1 and more.
std::string CodeFormText(std::int32_t codeForm);
