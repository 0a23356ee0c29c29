#pragma once
// The "Template" folder of the custom output: the record definitions and templates shipped with
// the program are installed into it, and a new user definition starts as a copy of a template.

#include <string>

class Host;
class TCustom;
class TCustomDataType;

// The supplied files (data/Template): "REC_" + record type + ".dat", "TEMPLATE_" + code + ".tpl".
constexpr const char* kSuppliedTemplateDir = OSTRAVEL_DATA_DIR "/Template";

// Start-up: copies every supplied file that templateDir lacks, leaving the files there as they
// are (a user may have edited them). The number of files copied; a copy that fails is passed
// over, as the editor names a missing file when it needs it.
int InstallCustomTemplates(const std::string& templateDir, const std::string& suppliedDir);

// A new definition `name` in userDefDir from the template of data type `code`: 0; 5 when the
// user declined to replace an existing definition; 9 for an unknown data type or a name that
// cannot be a file name (after a warning); else the result of loading or saving.
int NewCustomDefinition(Host& host, const TCustomDataType& types, TCustom& definition,
                        const std::string& templateDir, const std::string& userDefDir,
                        const std::string& name, const std::string& code);
