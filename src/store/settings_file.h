#pragma once
// The settings folder: its list files and the settings file settings.tvl,
// an INI file whose one section is [Tarvolink].
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/folders.h"
#include "store/whole_file.h"
#include "ui/pump.h"

namespace store {

// settings.tvl in the settings folder.
std::filesystem::path SettingsFile(const Folders& folders);

// How the settings file stands: Missing when nothing is at its name (no
// franchise was ever saved); Unreadable when what is there cannot be read
// (see ReadWholeFile: every key then reads as "" and none can be written) or
// is no text, holding a NUL or another control byte besides CR, LF and tab;
// else Read.
FileState SettingsFileState(const Folders& folders);

// Appends each field of the settings folder's file `fileName` to `list` as
// one item, letting the screens run after each. A line holding commas gives
// several items; a missing or unreadable file leaves `list` alone. Returns
// whether the file was read.
bool LoadSettingsList(ui::Pump& pump, const Folders& folders, std::vector<std::string>& list,
                      std::string_view fileName);

// The value of `key` (looked up case-insensitively, as is the section), cut
// to 254 characters; "" for a missing or unreadable file, section or key.
std::string ReadSetting(const Folders& folders, std::string_view key);

// Sets `key` to `value`, creating the file, the section or the key as needed
// and keeping every other line. The file is replaced whole or not at all;
// returns whether it was written. A file that is there but unreadable is not
// written, as its other keys would be lost, and neither is a key or value
// that cannot stand on one INI line (a line break, or a key that is empty,
// holds "=" or starts a section or comment).
bool WriteSetting(const Folders& folders, std::string_view key, std::string_view value);

// The text of the settings file with several keys set, for a step that
// writes it with other files, so a program ended meanwhile leaves all of
// them or none; nullopt where WriteSetting would write nothing for one.
using Setting = std::pair<std::string_view, std::string_view>;
std::optional<std::string> SettingsText(const Folders& folders,
                                        const std::vector<Setting>& settings);

}  // namespace store
