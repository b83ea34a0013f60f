#include "disk_calls.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace test {
namespace {

// Never destroyed: a call made as the program ends still finds it.
std::vector<const std::function<int(const DiskCall&)>*>& Hooks() {
  static auto* hooks = new std::vector<const std::function<int(const DiskCall&)>*>;
  return *hooks;
}

// The C library's own `name`, of type Call.
template <typename Call>
Call Real(const char* name) {
  return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

// Shows `call` to every hook; the first refusal, or 0.
int Refusal(const DiskCall& call) {
  int refusal = 0;
  for (const auto* hook : Hooks())
    if (const int error = (*hook)(call); refusal == 0) refusal = error;
  return refusal;
}

// Makes `call` with `made`, unless a hook refuses it.
template <typename Made>
int Pass(const DiskCall& call, Made made) {
  if (const int error = Refusal(call)) {
    errno = error;
    return -1;
  }
  return made();
}

// The file or folder a descriptor is open on, named as the system names it.
std::filesystem::path PathOf(int descriptor) {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
}

int PassSync(const char* name, int (*real)(int), int descriptor) {
  return Pass({name, PathOf(descriptor), {}, {}, {}}, [&] { return real(descriptor); });
}

}  // namespace

DiskCallHook::DiskCallHook(std::function<int(const DiskCall&)> hook) : hook_(std::move(hook)) {
  Hooks().push_back(&hook_);
}

DiskCallHook::~DiskCallHook() { std::erase(Hooks(), &hook_); }

}  // namespace test

extern "C" std::FILE* fopen(const char* path, const char* mode) {
  using Open = std::FILE* (*)(const char*, const char*);
  static const auto real = test::Real<Open>("fopen");
  const int error = test::Refusal({"fopen", path, {}, mode, {}});
  if (error == 0) return real(path, mode);
  if (error == ENOSPC && mode[0] == 'w') return real("/dev/full", "wb");
  errno = error;
  return nullptr;
}

// Shown once the file is closed, so that a hook can read what it holds;
// only a file that was written, and never refused.
extern "C" int fclose(std::FILE* stream) {
  static const auto real = test::Real<int (*)(std::FILE*)>("fclose");
  if (test::Hooks().empty() || (fcntl(fileno(stream), F_GETFL) & O_ACCMODE) == O_RDONLY)
    return real(stream);
  const std::filesystem::path path = test::PathOf(fileno(stream));
  const int closed = real(stream);
  const int error = errno;
  test::Refusal({"fclose", path, {}, {}, {}});
  errno = error;
  return closed;
}

extern "C" int rename(const char* from, const char* to) noexcept {
  static const auto real = test::Real<int (*)(const char*, const char*)>("rename");
  return test::Pass({"rename", from, to, {}, {}}, [&] { return real(from, to); });
}

extern "C" int remove(const char* path) noexcept {
  static const auto real = test::Real<int (*)(const char*)>("remove");
  return test::Pass({"remove", path, {}, {}, {}}, [&] { return real(path); });
}

extern "C" int unlink(const char* path) noexcept {
  static const auto real = test::Real<int (*)(const char*)>("unlink");
  return test::Pass({"unlink", path, {}, {}, {}}, [&] { return real(path); });
}

extern "C" int fsync(int descriptor) {
  static const auto real = test::Real<int (*)(int)>("fsync");
  return test::PassSync("fsync", real, descriptor);
}

extern "C" int fdatasync(int descriptor) {
  static const auto real = test::Real<int (*)(int)>("fdatasync");
  return test::PassSync("fdatasync", real, descriptor);
}

extern "C" int syncfs(int descriptor) noexcept {
  static const auto real = test::Real<int (*)(int)>("syncfs");
  return test::PassSync("syncfs", real, descriptor);
}
