#pragma once
// One FTP connection over libcurl: passive mode, login with the account of the settings, and
// files stored into the login folder under their own names, replacing remote files. The
// connection is kept from the login to the last file and closed with the object.

#include "timer/ftp_url.h"

#include <memory>
#include <string>

struct FtpAccount {
  FtpServerAddress server;
  std::string user;
  std::string password;
  // Certificates to trust instead of the system's (a server with a certificate of its own);
  // empty for the system's.
  std::string caFile;
};

class FtpClient {
 public:
  explicit FtpClient(FtpAccount account);
  ~FtpClient();
  FtpClient(const FtpClient&) = delete;
  FtpClient& operator=(const FtpClient&) = delete;

  // Connects and logs in. False with LastError() set.
  bool Connect();
  // Stores the local file under `remoteName`; true only once the server confirmed the whole
  // file. False with LastError() set.
  bool Store(const std::string& localPath, const std::string& remoteName);

  // libcurl's account of the last failure (English), for the log.
  const std::string& LastError() const { return error_; }

 private:
  bool Perform();
  void SetCommonOptions();

  struct CurlHandle;
  FtpAccount account_;
  std::unique_ptr<CurlHandle> curl_;
  std::string error_;
};
