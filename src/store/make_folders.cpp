#include "store/make_folders.h"

#include <system_error>

#include "store/whole_file.h"

namespace store {

std::optional<FolderNotMade> MakeFolders(const Folders& folders) {
  for (const std::filesystem::path& folder : folders.own()) {
    // A folder already there is no failure; anything else at its name is.
    std::error_code error;
    std::filesystem::create_directory(folder, error);
    if (error) return FolderNotMade{folder, ReasonText(error)};
  }
  return std::nullopt;
}

std::string Describe(const Folders& folders, const FolderNotMade& notMade) {
  return "Tarvolink keeps its teams and your franchise in folders beside the program, and " +
         ShownName(folders, notMade.folder) + " could not be made (" + notMade.reason +
         "). Once it can be made, start the game again.";
}

}  // namespace store
