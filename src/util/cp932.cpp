#include "util/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace {

// iconv descriptors are costly to open; one per direction is kept for the program's life.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  CodecResult convert(std::string_view in) {
    CodecResult result;
    Cursor cursor{in.data(), in.size()};
    result.text.resize(in.size() * 2 + 16);
    std::size_t produced = 0;
    if (!run(cursor, result.text, produced)) {
      // EILSEQ or EINVAL (truncated sequence at the end): report where it happened.
      result.ok = false;
      result.badOffset = in.size() - cursor.left;
    }
    result.text.resize(produced);
    return result;
  }

  // Every byte that does not convert becomes `replacement`; one pass over the input, however
  // many such bytes it holds.
  std::string convertLossy(std::string_view in, std::string_view replacement) {
    Cursor cursor{in.data(), in.size()};
    std::string out(in.size() * 3 + 16, '\0');
    std::size_t produced = 0;
    while (!run(cursor, out, produced)) {
      if (out.size() - produced < replacement.size()) out.resize(out.size() * 2);
      out.replace(produced, replacement.size(), replacement);
      produced += replacement.size();
      ++cursor.next;
      --cursor.left;
    }
    out.resize(produced);
    return out;
  }

 private:
  struct Cursor {
    const char* next;
    std::size_t left;
  };

  // Converts from the cursor into `out` at `produced` (both advanced), growing `out` when it is
  // full. False at a byte that does not convert, the cursor on it.
  bool run(Cursor& cursor, std::string& out, std::size_t& produced) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    while (cursor.left > 0) {
      char* inPtr = const_cast<char*>(cursor.next);
      char* outPtr = out.data() + produced;
      std::size_t outLeft = out.size() - produced;
      std::size_t rc = iconv(cd_, &inPtr, &cursor.left, &outPtr, &outLeft);
      cursor.next = inPtr;
      produced = out.size() - outLeft;
      if (rc != static_cast<std::size_t>(-1)) return true;
      if (errno != E2BIG) return false;
      out.resize(out.size() * 2);
    }
    return true;
  }

  iconv_t cd_;
};

Converter& ToCp932() {
  static Converter converter("CP932", "UTF-8");
  return converter;
}

Converter& ToUtf8() {
  static Converter converter("UTF-8", "CP932");
  return converter;
}

}  // namespace

CodecResult Cp932FromUtf8(std::string_view utf8) { return ToCp932().convert(utf8); }

CodecResult Utf8FromCp932(std::string_view cp932) { return ToUtf8().convert(cp932); }

std::string Utf8FromCp932Lossy(std::string_view cp932) {
  return ToUtf8().convertLossy(cp932, "\xEF\xBF\xBD");
}

std::string Cp932FromUtf8Lossy(std::string_view utf8) {
  std::string out;
  while (!utf8.empty()) {
    CodecResult part = Cp932FromUtf8(utf8);
    out += part.text;
    if (part.ok) break;
    out += '?';
    // Skip the whole character: its continuation bytes are 10xxxxxx.
    std::size_t next = part.badOffset + 1;
    while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80) ++next;
    utf8.remove_prefix(next);
  }
  return out;
}

std::string Sjis(std::string_view utf8) {
  CodecResult result = Cp932FromUtf8(utf8);
  if (!result.ok) {
    throw std::invalid_argument("text has no code page 932 form: " + std::string(utf8));
  }
  return std::move(result.text);
}
