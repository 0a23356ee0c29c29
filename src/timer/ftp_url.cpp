#include "timer/ftp_url.h"

#include "util/integer_text.h"

#include <algorithm>
#include <cctype>

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           // `prefix` must be lower case, because only the text's characters are folded.
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

// Letters, digits, "-" and "." for a name or IPv4 address; IPv6 goes in brackets.
bool IsHostText(std::string_view host) {
  if (host.empty()) return false;
  if (host.front() == '[') {
    return host.size() > 2 && host.back() == ']' &&
           std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
             return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
           });
  }
  return std::all_of(host.begin(), host.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
  });
}

}  // namespace

std::string FtpServerAddress::FolderUrl() const {
  std::string url = security == FtpSecurity::ImplicitTls ? "ftps://" : "ftp://";
  url += host;
  if (port != 0) url += ":" + std::to_string(port);
  return url + "/";
}

std::optional<FtpServerAddress> ParseFtpUrl(std::string_view setting) {
  const std::string_view blanks = " \t";
  std::size_t first = setting.find_first_not_of(blanks);
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view text = setting.substr(first, setting.find_last_not_of(blanks) - first + 1);

  FtpServerAddress address;
  struct Scheme {
    std::string_view prefix;
    FtpSecurity security;
  } const schemes[] = {{"ftp://", FtpSecurity::Plain},
                       {"ftpes://", FtpSecurity::ExplicitTls},
                       {"ftps://", FtpSecurity::ImplicitTls}};
  for (const Scheme& scheme : schemes) {
    if (StartsWithNoCase(text, scheme.prefix)) {
      address.security = scheme.security;
      text.remove_prefix(scheme.prefix.size());
      break;
    }
  }
  if (text.find("://") != std::string_view::npos) return std::nullopt;
  // Only one slash is dropped, so "host//" keeps a slash and then fails IsHostText.
  if (!text.empty() && text.back() == '/') text.remove_suffix(1);
  if (text.empty()) return std::nullopt;

  // The port follows the last ":" after the host (after the "]" of an IPv6 address).
  std::size_t hostEnd = text.front() == '[' ? text.find(']') : 0;
  if (hostEnd == std::string_view::npos) return std::nullopt;
  // Without brackets the search starts at 0, so the first colon of the text is taken as the start
  // of the port.
  std::size_t colon = text.find(':', hostEnd);
  if (colon != std::string_view::npos) {
    std::string_view portText = text.substr(colon + 1);
    std::optional<int> port =
        IsDigits(portText, portText.size()) ? ParseInteger(portText) : std::nullopt;
    if (!port || *port < 1 || *port > 65535) return std::nullopt;
    address.port = *port;
    text = text.substr(0, colon);
  }
  if (!IsHostText(text)) return std::nullopt;
  address.host = std::string(text);
  return address;
}
