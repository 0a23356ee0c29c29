#pragma once
// Stores written by the jvgen program, each made once per test executable: a whole store takes
// the generator many seconds, so tests share them instead of making their own.

#include <string>
#include <vector>

// Makes the stores of these jvgen argument lists ("--today 20261013", …) that are not made yet,
// side by side, one jvgen process each. A failure of jvgen fails the calling test with its output.
void MakeGeneratedStores(const std::vector<std::string>& argLists);

// The folder of the store of `args`, made first when it is not there yet. Tests may read it, and
// must leave it as they found it.
const std::string& GeneratedStore(const std::string& args);
