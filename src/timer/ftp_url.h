#pragma once
// The FTP server of the setting FtpURL: a host name or address, optionally preceded by a scheme
// and followed by a port. A bare host is plain FTP; "ftpes://" asks for explicit TLS (AUTH TLS on
// the usual port) and "ftps://" for implicit TLS, so that the password need not cross the
// network in clear.

#include <optional>
#include <string>
#include <string_view>

enum class FtpSecurity { Plain, ExplicitTls, ImplicitTls };

struct FtpServerAddress {
  FtpSecurity security = FtpSecurity::Plain;
  std::string host;  // an IPv6 address keeps its brackets
  int port = 0;      // 0: the scheme's usual port

  // The URL of the login folder, for libcurl: "ftp://host:port/" or "ftps://host/".
  std::string FolderUrl() const;
};

// Blanks around the setting are ignored; nullopt for an empty host, an unknown scheme, a port
// outside 1..65535, or anything after the host and port but a single "/".
std::optional<FtpServerAddress> ParseFtpUrl(std::string_view setting);
