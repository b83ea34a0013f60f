#pragma once
// List files and team files: one item (a team file: one player record) per
// CR LF line; lines ended by LF or CR alone read as well.
#include <filesystem>
#include <string>
#include <vector>

#include "ui/pump.h"

namespace store {

// Writes `list` to `path`, one item a line, letting the screens run after
// each item. The file is replaced whole or not at all; returns whether it
// was written. An empty list leaves an empty file.
// The text of a list file: each item followed by CR LF.
std::string ListText(ui::Pump& pump, const std::vector<std::string>& list);

bool SaveList(ui::Pump& pump, const std::vector<std::string>& list,
              const std::filesystem::path& path);

// Appends the team file's player records to `list`, nine fields to a record,
// letting the screens run after each field. Returns whether the file was read
// whole, that is, whether `list` now holds every player the file holds:
// false for a file that is missing or unreadable (see ReadWholeFile), which
// leaves `list` alone, and false when a last group of fewer than nine fields
// had to be dropped. Only after true may the file be rewritten from the list.
bool LoadTeam(ui::Pump& pump, std::vector<std::string>& list, const std::filesystem::path& path);
// The same, from the text of a team file.
bool TeamFromText(ui::Pump& pump, std::vector<std::string>& list, std::string_view text);

}  // namespace store
