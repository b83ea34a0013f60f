/*
 * Tests UI controls apart from any game screen: a text box cut to a length in characters, a list
 * box that keeps its selection on the same line as rows come and go, nested DisabledWhile guards
 * that restore each state, and ListFiles leaving out hidden files and folders.
 */
#include "ui/controls.h"

#include <gtest/gtest.h>

#include "game_folder.h"
#include "scripted_host.h"
#include "ui/disabled_while.h"
#include "ui/form.h"

namespace {

TEST(TextBox, CutsToItsLengthInCharactersNeverInsideOne) {
  test::ScriptedHost host;
  ui::Form form(host, "Sample", {});
  ui::TextBox city(form, "City", {}, "", 12);
  // é takes two bytes in UTF-8. "Montréal" is 8 characters and xxxx brings it to 12, so the cut
  // falls after the fourth x, where a 12-byte cut would keep only three.
  city.setText(
      "Montr\xC3\xA9"
      "alxxxxyy");  // "Montréal" and more: 12 characters kept
  EXPECT_EQ(city.text(),
            "Montr\xC3\xA9"
            "alxxxx");
  // "Trois-Rivi" is 10 characters, so è is the 11th and r the 12th; a 12-byte cut would end right
  // after è.
  city.setText("Trois-Rivi\xC3\xA8res!");
  EXPECT_EQ(city.text(), "Trois-Rivi\xC3\xA8r");
}

TEST(ListBox, KeepsItsSelectionOnTheSameRowWhenALineGoesOnTop) {
  test::ScriptedHost host;
  ui::Form form(host, "Sample", {});
  ui::ListBox list(form, "List", {}, {"a", "b"});
  list.setSelected(1);
  // The line on top moves the selected "b" from row 1 to 2, and removing row 0 brings it back to
  // 1. Removing the selected row itself clears the selection to -1.
  list.insertTop("z");
  EXPECT_EQ(list.selected(), 2);
  list.remove(0);
  EXPECT_EQ(list.selected(), 1);
  list.remove(1);
  EXPECT_EQ(list.selected(), -1);
}

TEST(DisabledWhile, GivesEachControlBackTheStateItHadEvenWhenNested) {
  test::ScriptedHost host;
  ui::Form form(host, "Sample", {});
  ui::Button live(form, "Live", {}, "");
  ui::Button off(form, "Off", {}, "");
  off.setEnabled(false);
  {
    // live is listed twice, yet it is enabled again after both guards end. off, disabled
    // beforehand, stays disabled.
    ui::DisabledWhile outer{&live, &off, &live};
    {
      ui::DisabledWhile inner{&live, &off};
      EXPECT_FALSE(live.enabled());
    }
    EXPECT_FALSE(live.enabled());
    EXPECT_FALSE(off.enabled());
  }
  EXPECT_TRUE(live.enabled());
  EXPECT_FALSE(off.enabled());
}

TEST(ListFiles, ShowsNoHiddenFileAndNoFolder) {
  test::GameFolder folder;
  const auto league = folder.league("Rank A");
  // The two names beginning with a dot must be left out.
  for (const char* name : {"b Team", ".b Team.tmp", "A Team", ".hidden"})
    test::GameFolder::Write(league / name, "x");
  std::filesystem::create_directory(league / "Sub Folder");
  // "Sub Folder" is left out as well, and "A Team" is expected before "b Team".
  EXPECT_EQ(ui::ListFiles(league), (std::vector<std::string>{"A Team", "b Team"}));
}

}  // namespace
