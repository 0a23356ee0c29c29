#include "support/store_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

std::string Record(const std::string& type, const std::string& meetingDate, const std::string& tag,
                   std::size_t length) {
  // id, data kind, creation date, meeting year and month-day, course, round, day, race.
  std::string record = type + "7" + "20221231" + meetingDate + "05010111" + tag;
  // Pads with spaces to length minus 2 so that the CR LF makes exactly length bytes. With the
  // default 40, the 28-character record above gets 10 spaces. A record already at least that long
  // gets no padding.
  if (record.size() + 2 < length) record.append(length - 2 - record.size(), ' ');
  return record + "\r\n";
}

std::string Joined(const std::vector<std::string>& records) {
  std::string bytes;
  for (const std::string& record : records) bytes += record;
  return bytes;
}

StoreFixture::StoreFixture()
    : storeDir(root.file("store")), programDir(root.file("program")), outDir(root.file("out")) {
  for (const std::string& dir : {storeDir, programDir, outDir}) {
    std::filesystem::create_directories(dir);
  }
  // Settings are saved before any emulator is made, so every test starts with pace 0 unless it
  // calls SetPace.
  SetPace(0);
}

std::string StoreFixture::AddStoredBytes(const std::string& dataSpec, const std::string& prefix,
                                         const std::string& dataDate,
                                         const std::string& timeStamp, const std::string& bytes) {
  std::string dir = storeDir + "/stored/" + dataSpec;
  std::filesystem::create_directories(dir);
  // For example, prefix "RAVM", date "20230105" and stamp "120000" give "RAVM20230105120000.jvd".
  std::string name = prefix + dataDate + timeStamp + ".jvd";
  WriteAll(dir + "/" + name, bytes);
  return name;
}

void StoreFixture::AddRealtime(const std::string& dataSpec, const std::string& key,
                               const std::vector<std::string>& records) {
  std::string dir = storeDir + "/realtime/" + dataSpec;
  std::filesystem::create_directories(dir);
  WriteAll(dir + "/" + key + ".txt", Joined(records));
}

void StoreFixture::WriteStoreIni(const std::string& text) {
  WriteAll(storeDir + "/store.ini", text);
}

void StoreFixture::SetPace(int pace) {
  if (!SaveEmulatorSettings(programDir, {storeDir, pace})) ADD_FAILURE() << "settings not saved";
}

std::unique_ptr<JvLinkEmulator> StoreFixture::Emulator() const {
  auto emulator = std::make_unique<JvLinkEmulator>(programDir);
  // Each look moves the clock on by one pace interval: "Pace" more files at every JVStatus, however
  // fast the test polls, and no test waits for real time to pass.
  emulator->SetClock([now = std::chrono::milliseconds{0}]() mutable {
    // Every call adds kPaceInterval to the captured counter and returns it, so the first look
    // already reads one interval. The counter belongs to this emulator alone.
    return now += JvLinkEmulator::kPaceInterval;
  });
  return emulator;
}

JVLINK_PARA StoreFixture::StoredRequest() const {
  JVLINK_PARA request;
  request.DataSpec = "RACE";
  request.FromTime = "20230101000000";
  request.Option = 1;
  request.OutDir = outDir;
  request.NameParts = {"DS", "RS", "", "", ""};
  return request;
}
