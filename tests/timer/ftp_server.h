#pragma once
// A real FTP server for a test: tests/timer/ftp_server.py under Debian's python3 (pyftpdlib),
// started on 127.0.0.1 and a free port with one account, stopped with the object.

#include <string>
#include <sys/types.h>

inline const std::string kFtpUser = "keiba";
inline const std::string kFtpPassword = "secret";

class FtpServer {
 public:
  // `root`: the account's folder. `tlsFolder`, when given: explicit TLS demanded, with a
  // certificate made in that folder. `stopAfter`, when 0 or more: the server ends as an upload
  // follows that many complete ones.
  explicit FtpServer(const std::string& root, const std::string& tlsFolder = "",
                     int stopAfter = -1);
  ~FtpServer();
  FtpServer(const FtpServer&) = delete;
  FtpServer& operator=(const FtpServer&) = delete;

  // "127.0.0.1:port", the setting FtpURL without a scheme.
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
  // The self-signed certificate of a TLS server, to be trusted by the client.
  std::string certificate() const { return certificate_; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  std::string certificate_;
};
