#include "refused_writes.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <optional>

namespace test {
namespace {

struct Refusal {
  std::filesystem::path folder;
  std::string prefix;
  int error;
};

std::optional<Refusal> refusal;

bool IsRefused(const char* path, const char* mode) {
  if (!refusal || mode[0] != 'w') return false;
  const std::filesystem::path file(path);
  return file.parent_path() == refusal->folder &&
         file.filename().string().starts_with(refusal->prefix);
}

}  // namespace

RefusedWrites::RefusedWrites(std::filesystem::path folder, std::string prefix, int error) {
  refusal = Refusal{std::move(folder), std::move(prefix), error};
}

RefusedWrites::~RefusedWrites() { refusal.reset(); }

}  // namespace test

// Every fopen of the test program, the game's own included, passes here.
extern "C" std::FILE* fopen(const char* path, const char* mode) {
  using Open = std::FILE* (*)(const char*, const char*);
  static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "fopen"));
  if (!test::IsRefused(path, mode)) return real(path, mode);
  // A device that is always full: the write fails with ENOSPC at the flush.
  if (test::refusal->error == ENOSPC) return real("/dev/full", "wb");
  errno = test::refusal->error;
  return nullptr;
}
