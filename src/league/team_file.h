#pragma once
// List files and team files: one item (a team file: one player record) per
// CR LF line.
#include <filesystem>
#include <string>
#include <vector>

#include "ui/pump.h"

namespace league {

// Writes `list` to `path`, one item a line, letting the screens run after
// each item. The file is replaced whole or not at all; returns whether it
// was written. An empty list leaves an empty file.
bool SaveList(ui::Pump& pump, const std::vector<std::string>& list,
              const std::filesystem::path& path);

// Appends the team file's player records to `list`, nine fields to a record,
// letting the screens run after each field. A last group of fewer than nine
// fields is dropped; a file that cannot be read leaves `list` alone. Returns
// whether the file was read: a roster that was not must never be written
// back over its file.
bool LoadTeam(ui::Pump& pump, std::vector<std::string>& list, const std::filesystem::path& path);

}  // namespace league
