#pragma once
// The settings folder: its list files and the settings file settings.tvl,
// an INI file whose one section is [Tarvolink].
#include <string>
#include <string_view>
#include <vector>

#include "league/folders.h"
#include "ui/pump.h"

namespace league {

// Appends each field of the settings folder's file `fileName` to `list` as
// one item, letting the screens run after each. A line holding commas gives
// several items; a file that cannot be read leaves `list` alone.
void LoadSettingsList(ui::Pump& pump, const Folders& folders, std::vector<std::string>& list,
                      std::string_view fileName);

// The value of `key` (looked up case-insensitively, as is the section), cut
// to 254 characters; "" for a missing file, section or key.
std::string ReadSetting(const Folders& folders, std::string_view key);

// Sets `key` to `value`, creating the file, the section or the key as needed
// and keeping every other line. The file is replaced whole or not at all;
// returns whether it was written. A key or value that cannot stand on one
// INI line (a line break, or a key that is empty, holds "=" or starts a
// section or comment) is not written.
bool WriteSetting(const Folders& folders, std::string_view key, std::string_view value);

}  // namespace league
