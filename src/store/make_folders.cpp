/*
 * Makes each of the game's own folders with one create_directory call apiece, collecting every
 * failure instead of stopping at the first, and turns the collected failures into a single message
 * for the player.
 */
#include "store/make_folders.h"

#include <system_error>

#include "league/basic_text.h"
#include "store/whole_file.h"

namespace store {

std::vector<FolderNotMade> MakeFolders(const Folders& folders) {
  std::vector<FolderNotMade> notMade;
  for (const std::filesystem::path& folder : folders.own()) {
    // A folder already there is no failure; anything else at its name is.
    std::error_code error;
    std::filesystem::create_directory(folder, error);
    if (error) notMade.push_back({folder, ReasonText(error)});
  }
  return notMade;
}

std::string Describe(const Folders& folders, const std::vector<FolderNotMade>& notMade) {
  std::vector<std::string> named;
  for (const FolderNotMade& folder : notMade)
    named.push_back(ShownName(folders, folder.folder) + " could not be made (" + folder.reason +
                    ")");
  // The pronoun follows the count: one failed folder reads "it", two or more read "they".
  return "Tarvolink keeps its teams and your franchise in folders beside the program, and " +
         league::Listed(named) + ". Once " + (notMade.size() == 1 ? "it" : "they") +
         " can be made, start the game again.";
}

}  // namespace store
