/*
 * Installs the supplied template files into the template folder. It also creates a user definition
 * by loading the template of a data type and saving it under a new name. Results come back as
 * values: a count of copied files, or a result code.
 */
#include "custom/template_files.h"

#include "custom/custom_data_type.h"
#include "custom/custom_definition.h"
#include "util/host.h"
#include "util/result_codes.h"

#include <filesystem>

namespace fs = std::filesystem;

int InstallCustomTemplates(const std::string& templateDir, const std::string& suppliedDir) {
  std::error_code error;
  // If the folder cannot be made, each copy simply fails and is not counted.
  fs::create_directories(templateDir, error);
  int copied = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(suppliedDir, error)) {
    const std::string name = entry.path().filename().string();
    bool supplied = (name.rfind("REC_", 0) == 0 && entry.path().extension() == ".dat") ||
                    (name.rfind("TEMPLATE_", 0) == 0 && entry.path().extension() == ".tpl");
    if (!supplied || !entry.is_regular_file(error)) continue;
    // skip_existing makes copy_file return false for a file already present, so that file is
    // neither counted nor overwritten.
    if (fs::copy_file(entry.path(), fs::path(templateDir) / name, fs::copy_options::skip_existing,
                      error)) {
      ++copied;
    }
  }
  return copied;
}

int NewCustomDefinition(Host& host, const TCustomDataType& types, TCustom& definition,
                        const std::string& templateDir, const std::string& userDefDir,
                        const std::string& name, const std::string& code) {
  const int index = types.IndexOf(code);
  if (index < 0) {
    host.warn("指定されたデータタイプはありません\r\nデータタイプ = " + code);
    return kResultFailed;
  }
  // Rejects names that cannot be a single file in userDefDir: empty, containing '/', "." or "..".
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
    host.warn("出力定義ファイル名が正しくありません\r\n定義ファイル名 = " + name);
    return kResultFailed;
  }
  int result = definition.LoadDefinition(templateDir + "/" + types.TemplateFileName(index));
  if (result != kResultOk) return result;
  const std::string path = userDefDir + "/" + name + ".dat";
  std::error_code error;
  // The overwrite question comes only after the template has loaded, so a failed load never asks.
  if (fs::exists(path, error) &&
      host.ask("出力定義ファイル「" + name +
               "」は既に存在します。\r\n上書きしてもよろしいですか？") != Answer::Yes) {
    return kResultCancelled;
  }
  return definition.SaveDefinition(path);
}
