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

// jvgen's arguments for the week that began at the latest switch (Thursday 18:30 by default),
// generated as of the end of its Monday: its races have run and their results and payouts are
// out, whatever day the tests run on.
std::string ThisWeeksArgs();

// The store of ThisWeeksArgs(), shared by the end-to-end tests of every subsystem: made once per
// test run by the CTest fixture "generated_week" (programs added with THIS_WEEK), else once per
// test program.
const std::string& ThisWeeksStore();

// Where the fixture puts it.
std::string ThisWeeksFixtureFolder();

// Runs jvgen on `args` into `folder` and waits; false (and the calling test failed with jvgen's
// output) when it failed.
bool GenerateStoreAt(const std::string& args, const std::string& folder);
