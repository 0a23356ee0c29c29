// Decodes text made wholly of bytes that are not code page 932 for display (each becomes U+FFFD)
// and compares the time with decoding valid text of the same size, measured in the same run, at
// two sizes: the lossy decoding must stay linear, as the valid one is.
//
// Target: lossy decoding at most 20 times the valid decoding's time at both sizes, so that the
// ratio does not grow with the size.

#include "util/cp932.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace {

double BestSeconds(const std::function<std::size_t()>& work) {
  double best = 1e9;
  std::size_t sink = 0;
  for (int round = 0; round < 3; ++round) {
    auto start = std::chrono::steady_clock::now();
    sink += work();
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  if (sink == 0) std::printf("(nothing decoded)\n");
  return best;
}

void Measure(std::size_t bytes) {
  std::string valid;
  while (valid.size() < bytes) valid += Sjis("競走馬マスタ");
  valid.resize(bytes - bytes % 2);
  std::string invalid(valid.size(), '\x80');
  double baseline = BestSeconds([&] { return Utf8FromCp932(valid).text.size(); });
  double lossy = BestSeconds([&] { return Utf8FromCp932Lossy(invalid).size(); });
  std::printf("%8.1f MB  valid %.4f s  lossy %.4f s  ratio %.1f\n", valid.size() / 1e6, baseline,
              lossy, lossy / baseline);
}

}  // namespace

int main() {
  Measure(std::size_t{2} << 20);
  Measure(std::size_t{8} << 20);
  return 0;
}
