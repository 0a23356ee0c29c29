#include "timer/ftp_client.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// A dead or silent server must not hold the program for ever.
constexpr long kConnectTimeoutSeconds = 30;
constexpr long kResponseTimeoutSeconds = 60;
constexpr long kStalledSeconds = 60;
// How long the transfer loop sleeps without news from the server. libcurl's own loop sleeps up
// to a second before it connects a data connection it has just been told about: a second a file.
constexpr int kPollMilliseconds = 10;

void InitCurlOnce() {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

// One transfer at a time through a multi handle, which keeps the connection between them.
struct FtpClient::CurlHandle {
  CURL* curl = nullptr;
  CURLM* multi = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};
  ~CurlHandle() {
    if (curl != nullptr) curl_easy_cleanup(curl);
    if (multi != nullptr) curl_multi_cleanup(multi);  // sends QUIT on a live connection
  }
};

FtpClient::FtpClient(FtpAccount account)
    : account_(std::move(account)), curl_(std::make_unique<CurlHandle>()) {
  InitCurlOnce();
  curl_->curl = curl_easy_init();
  curl_->multi = curl_multi_init();
  if (curl_->curl != nullptr) SetCommonOptions();
}

FtpClient::~FtpClient() = default;

void FtpClient::SetCommonOptions() {
  CURL* curl = curl_->curl;
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, curl_->errorText);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
  curl_easy_setopt(curl, CURLOPT_USERNAME, account_.user.c_str());
  curl_easy_setopt(curl, CURLOPT_PASSWORD, account_.password.c_str());
  // Passive mode: no CURLOPT_FTPPORT; EPSV first, PASV when the server lacks it.
  curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 1L);
  if (account_.server.security != FtpSecurity::Plain) {
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!account_.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, account_.caFile.c_str());
  }
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, kResponseTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
}

bool FtpClient::Perform() {
  curl_->errorText[0] = '\0';
  CURLM* multi = curl_->multi;
  CURLcode code = CURLE_FAILED_INIT;
  if (curl_multi_add_handle(multi, curl_->curl) == CURLM_OK) {
    int running = 1;
    CURLMcode state = CURLM_OK;
    while (running > 0 && state == CURLM_OK) {
      state = curl_multi_perform(multi, &running);
      if (running > 0 && state == CURLM_OK) {
        state = curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
      }
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg == CURLMSG_DONE) code = message->data.result;
    }
    curl_multi_remove_handle(multi, curl_->curl);
  }
  if (code == CURLE_OK) return true;
  error_ = curl_->errorText[0] != '\0' ? curl_->errorText : curl_easy_strerror(code);
  return false;
}

bool FtpClient::Connect() {
  if (curl_->curl == nullptr || curl_->multi == nullptr) {
    error_ = "libcurl could not be initialised";
    return false;
  }
  // Logging in and asking for the folder, without a transfer.
  curl_easy_setopt(curl_->curl, CURLOPT_URL, account_.server.FolderUrl().c_str());
  curl_easy_setopt(curl_->curl, CURLOPT_NOBODY, 1L);
  return Perform();
}

bool FtpClient::Store(const std::string& localPath, const std::string& remoteName) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(localPath.c_str(), "rb"));
  struct stat status {};
  if (!file || ::fstat(::fileno(file.get()), &status) != 0) {
    error_ = localPath + ": " + std::strerror(errno);
    return false;
  }
  char* escaped = curl_easy_escape(curl_->curl, remoteName.c_str(),
                                   static_cast<int>(remoteName.size()));
  std::string url = account_.server.FolderUrl() + escaped;
  curl_free(escaped);

  CURL* curl = curl_->curl;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_APPEND, 0L);  // STOR replaces a remote file of that name
  curl_easy_setopt(curl, CURLOPT_READDATA, file.get());
  curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(status.st_size));
  bool stored = Perform();
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
  curl_easy_setopt(curl, CURLOPT_READDATA, nullptr);
  if (!stored) return false;

  curl_off_t sent = 0;
  curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &sent);
  if (sent != status.st_size) {
    error_ = remoteName + ": " + std::to_string(sent) + " of " + std::to_string(status.st_size) +
             " bytes sent";
    return false;
  }
  return true;
}
