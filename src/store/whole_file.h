#pragma once
// Files are read and written whole. A write goes to a hidden temporary file
// in the same folder, synced to the disk, then renamed over the target, so a
// failed write leaves the old file intact, a half-written one never shows in
// a listing, and after a power cut the name holds the old text or the new.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace store {

// A real data file of the game holds about a kilobyte; anything beyond this
// is no file of the game's and is refused as damaged, not read into memory.
inline constexpr std::uintmax_t kFileSizeLimit = 1 << 20;

// The most bytes a hidden companion written beside a file adds to the file's
// name: the temporary ".<name>.<up to 16 hex digits>.tmp" adds 22 (a staged
// ".<name>.new" only 5). A file's own name must leave room for these within
// the file system's limit on a name.
inline constexpr size_t kCompanionNameExtra = 22;

enum class FileState {
  Read,
  Missing,     // nothing at all at that name
  Unreadable,  // something there that is not a regular file (a folder, a pipe,
               // a device, a dangling link), cannot be opened or read, or is
               // beyond kFileSizeLimit
};

// Reads the regular file at `path` (a link to one is followed) whole into
// `text`, which is left empty unless the state is Read. Never throws, and
// never opens what is not a regular file, so a pipe cannot block it.
FileState ReadWholeFile(const std::filesystem::path& path, std::string& text);
// The same, giving in `error` why the file is Unreadable.
FileState ReadWholeFile(const std::filesystem::path& path, std::string& text,
                        std::error_code& error);

// Replaces the file with `text`, or leaves it as it was and returns false.
// The temporary file gets a fresh name and is created only where nothing is,
// so nothing planted beside the target (a link) can redirect the write.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view text);
// The same, giving the system's reason in `error` when it returns false.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view text,
                    std::error_code& error);

// Whether a new file's data is synced to the disk at once, or later with
// many others (SyncFileSystems) before anything relies on it.
enum class DataSync { Now, Later };

// Writes `text` into a new file at `path`, created only where nothing is:
// Taken when anything (a link too) is already there, which is left alone;
// Failed, leaving nothing behind, when it cannot be written (and synced)
// whole; `error` then holds the system's reason (no space, no
// permission...).
enum class NewFile { Written, Taken, Failed };
NewFile WriteNewFile(const std::filesystem::path& path, std::string_view text, DataSync sync,
                     std::error_code& error);

// The system's reason as a player reads it in a sentence: "no space left on
// device", "permission denied".
std::string ReasonText(const std::error_code& error);
// A sentence as a reason inside another: "A team name cannot contain a
// comma." becomes "a team name cannot contain a comma".
std::string InSentence(std::string text);

namespace detail {

// The name of the temporary file for attempt `attempt` (from 0) of a write
// to `target`.
using TempNamer = std::filesystem::path (*)(const std::filesystem::path& target, int attempt);

// WriteWholeFile with the temporary names given by `namer`, so a test can
// plant something at a name the write will try.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view text, TempNamer namer,
                    std::error_code& error);

}  // namespace detail

}  // namespace store
