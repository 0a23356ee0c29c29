// The FTP transfer against a real FTP server on 127.0.0.1: what reaches the server byte for
// byte, which local files are deleted, the log lines, and the failures (wrong password, a server
// that goes away, TLS demanded). Also the forms of the setting FtpURL.

#include "ftp_server.h"
#include "timer/ftp_upload.h"
#include "timer/ftp_url.h"
#include "timer_fixture.h"
#include "util/result_codes.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;  // name → bytes

TEST(FtpUrl, SchemesPortsAndRefusals) {
  struct Case {
    const char* setting;
    std::optional<std::string> url;  // FolderUrl(), nullopt: refused
    FtpSecurity security = FtpSecurity::Plain;
  } cases[] = {
      {"ftp.example.jp", "ftp://ftp.example.jp/"},
      {"  192.168.0.5  ", "ftp://192.168.0.5/"},
      {"ftp.example.jp:2121", "ftp://ftp.example.jp:2121/"},
      {"FTP://ftp.example.jp/", "ftp://ftp.example.jp/"},
      {"ftpes://ftp.example.jp", "ftp://ftp.example.jp/", FtpSecurity::ExplicitTls},
      {"ftpes://ftp.example.jp:2121", "ftp://ftp.example.jp:2121/", FtpSecurity::ExplicitTls},
      {"ftps://ftp.example.jp", "ftps://ftp.example.jp/", FtpSecurity::ImplicitTls},
      {"ftp://[::1]:21", "ftp://[::1]:21/"},
      {"", std::nullopt},
      {"ftpes://", std::nullopt},
      {"http://ftp.example.jp", std::nullopt},
      {"ftp.example.jp:0", std::nullopt},
      {"ftp.example.jp:65536", std::nullopt},
      {"ftp.example.jp:ftp", std::nullopt},
      {"ftp.example.jp/upload", std::nullopt},
      {"user@ftp.example.jp", std::nullopt},
      {"ftp example.jp", std::nullopt},
      {"[::1", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    std::optional<FtpServerAddress> address = ParseFtpUrl(c.setting);
    // ASSERT ends the test at the first mismatch, so *c.url below is read only when both sides
    // have a value.
    ASSERT_EQ(address.has_value(), c.url.has_value());
    if (!address) continue;
    EXPECT_EQ(address->FolderUrl(), *c.url);
    EXPECT_EQ(address->security, c.security);
  }
}

// Gives each test a remote folder for its FtpServer to serve, plus an output folder with a hidden
// file and a subfolder that the upload must leave alone.
class FtpUploadTest : public TimerTest {
 protected:
  FtpUploadTest() : remote(store.root.file("remote")) {
    fs::create_directories(remote);
    config.FtpUserName = kFtpUser;
    config.FtpPassword = kFtpPassword;
    // Never uploaded: a hidden file and a folder with a file in it.
    WriteAll(store.Out(".hidden"), "hidden");
    fs::create_directories(store.Out("sub"));
    WriteAll(store.Out("sub/inner.txt"), "inner");
  }

  // Writes each name and its bytes into the output folder that the upload sends from.
  void PutLocal(const Files& files) {
    for (const auto& [name, bytes] : files) WriteAll(store.Out(name), bytes);
  }
  // Names and sizes, for messages.
  static std::string Describe(const Files& files) {
    std::string text;
    for (const auto& [name, bytes] : files) {
      text += name + "(" + std::to_string(bytes.size()) + ") ";
    }
    return text;
  }
  // Compares only regular, non-hidden files, so the fixture's extras never take part.
  void ExpectFiles(const std::string& folder, const Files& expected) {
    Files files = Regular(folder);
    EXPECT_TRUE(files == expected) << folder << ": " << Describe(files) << "expected "
                                   << Describe(expected);
  }
  static Files Regular(const std::string& folder) {
    Files files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      std::string name = entry.path().filename().string();
      // Hidden names and folders are left out, so ".hidden" and "sub" are skipped on both the
      // local and the remote side.
      if (entry.is_regular_file() && name[0] != '.') files[name] = ReadAll(entry.path().string());
    }
    return files;
  }
  // The upload sends only regular files at the top level, and these must survive every run
  // unchanged.
  void ExpectUntouchedExtras() {
    EXPECT_EQ(ReadAll(store.Out(".hidden")), "hidden");
    EXPECT_EQ(ReadAll(store.Out("sub/inner.txt")), "inner");
  }
  std::vector<std::string> TaskLogTexts() const {
    std::vector<std::string> texts;
    // Cuts the 9-character time stamp so the texts compare whatever time the test runs.
    for (const std::string& line : TaskLog()) texts.push_back(line.substr(9));  // "hh:nn:ss "
    return texts;
  }

  std::string remote;
  // Three files: a CR LF text, a file with a non-ASCII name and non-ASCII bytes, and a 70000-byte
  // file whose name holds a space.
  const Files three{{"a.txt", "alpha\r\n"},
                    {"出馬表.txt", std::string("\x8F\x6F\x94\x6E\x95\x5C\r\n", 8)},
                    {"b c.rtd", std::string(70000, '\x55')}};
};

TEST_F(FtpUploadTest, EmptyFolderMakesNoConnectionAndLogsNothing) {
  config.FtpURL = "127.0.0.1:1";  // nothing listens there: a connection would be logged
  // The result is kResultOk although nothing listens on that port, because an empty folder ends
  // the run before any connection.
  EXPECT_EQ(FtpUpload(run, taskLog), kResultOk);
  EXPECT_TRUE(Log().empty());
  EXPECT_TRUE(TaskLog().empty());
  ExpectUntouchedExtras();
}

TEST_F(FtpUploadTest, UploadsEveryFileReplacingRemoteOnesAndDeletesThem) {
  FtpServer server(remote);
  config.FtpURL = server.address();
  // An older, longer remote copy shows the upload replaces the file whole, leaving no tail of the
  // old bytes.
  WriteAll(remote + "/a.txt", "an older and longer version of a.txt");
  PutLocal(three);

  EXPECT_EQ(FtpUpload(run, taskLog), kResultOk);

  ExpectFiles(remote, three);
  // Every file that was uploaded is deleted locally.
  ExpectFiles(store.outDir, {});
  ExpectUntouchedExtras();
  EXPECT_EQ(TaskLogTexts(), (std::vector<std::string>{"FTP転送開始", "FTP転送終了"}));
  EXPECT_TRUE(Log().empty());
}

TEST_F(FtpUploadTest, ReadOnlyFileIsUploadedButKept) {
  FtpServer server(remote);
  config.FtpURL = server.address();
  PutLocal({{"ro.txt", "read only"}});
  ::chmod(store.Out("ro.txt").c_str(), 0444);
  FtpUpload(run, taskLog);
  ExpectFiles(remote, (Files{{"ro.txt", "read only"}}));
  // The file reaches the server and also stays here, unchanged.
  ExpectFiles(store.outDir, (Files{{"ro.txt", "read only"}}));
}

TEST_F(FtpUploadTest, WrongPasswordKeepsEveryFile) {
  FtpServer server(remote);
  config.FtpURL = server.address();
  config.FtpPassword = "wrong";
  PutLocal(three);

  // A refused login makes the whole run fail.
  EXPECT_EQ(FtpUpload(run, taskLog), kResultFailed);

  // Only the start line is logged; a failed login ends the run before the end line.
  EXPECT_EQ(TaskLogTexts(), (std::vector<std::string>{"FTP転送開始"}));
  ASSERT_EQ(Log().size(), 2u);
  EXPECT_EQ(Log()[0], "!! FTPサーバの接続に失敗しました．");
  // The failure line is followed by one line starting with "> ".
  EXPECT_EQ(Log()[1].rfind("> ", 0), 0u);
  ExpectFiles(store.outDir, three);
  // Nothing was sent, and every local file is kept.
  ExpectFiles(remote, {});
}

TEST_F(FtpUploadTest, ServerGoneMidwayKeepsTheFilesNotConfirmed) {
  // With stopAfter 2, the server ends as the third upload follows two complete ones. Of the four
  // files, exactly two should arrive.
  FtpServer server(remote, "", 2);
  config.FtpURL = server.address();
  PutLocal(three);
  PutLocal({{"d.txt", "delta"}});

  EXPECT_EQ(FtpUpload(run, taskLog), kResultFailed);

  Files uploaded = Regular(remote);
  Files kept = Regular(store.outDir);
  // Two uploaded and two kept add up to the four files present.
  EXPECT_EQ(uploaded.size(), 2u);
  EXPECT_EQ(kept.size(), 2u);
  // insert keeps the existing entry for a duplicate name. Matching all four files with 2 + 2
  // entries therefore also proves no file is in both places.
  Files all = three;
  all["d.txt"] = "delta";
  Files both = uploaded;
  both.insert(kept.begin(), kept.end());
  EXPECT_EQ(both, all);  // every file is either on the server or still here, whole
  ASSERT_EQ(Log().size(), 2u);
  EXPECT_EQ(Log()[0], "!! FTPアップロードに失敗しました．");
  // Unlike the failed login, a failure during upload still logs the end line.
  EXPECT_EQ(TaskLogTexts(), (std::vector<std::string>{"FTP転送開始", "FTP転送終了"}));
}

TEST_F(FtpUploadTest, ExplicitTlsUploadsAndPlainLoginIsRefused) {
  // Giving a folder makes the server demand explicit TLS, with its certificate made in the store
  // root.
  FtpServer server(remote, store.root.path());
  std::string cert = server.certificate();
  PutLocal(three);

  config.FtpURL = server.address();  // plain FTP to a server that demands TLS
  EXPECT_EQ(FtpUpload(run, taskLog, cert), kResultFailed);
  ASSERT_FALSE(Log().empty());
  EXPECT_EQ(Log()[0], "!! FTPサーバの接続に失敗しました．");
  // The plain attempt deleted nothing locally.
  ExpectFiles(store.outDir, three);

  // Both panes are cleared so the second attempt's lines are checked on their own.
  host.mainPane.clear();
  host.taskPane.clear();
  // The ftpes scheme turns the same address into an explicit-TLS connection.
  config.FtpURL = "ftpes://" + server.address();
  EXPECT_EQ(FtpUpload(run, taskLog, cert), kResultOk);
  ExpectFiles(remote, three);
  ExpectFiles(store.outDir, {});
  // The streamed Log().back() is evaluated only when the check fails, that is only when Log() is
  // not empty.
  EXPECT_TRUE(Log().empty()) << Log().back();
  EXPECT_EQ(TaskLogTexts(), (std::vector<std::string>{"FTP転送開始", "FTP転送終了"}));
}

}  // namespace
