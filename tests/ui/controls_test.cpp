#include "ui/controls.h"

#include <gtest/gtest.h>

#include "scripted_host.h"
#include "ui/form.h"

namespace {

TEST(TextBox, CutsToItsLengthInCharactersNeverInsideOne) {
  test::ScriptedHost host;
  ui::Form form(host, "Sample", {});
  ui::TextBox city(form, "City", {}, "", 12);
  city.setText(
      "Montr\xC3\xA9"
      "alxxxxyy");  // "Montréal" and more: 12 characters kept
  EXPECT_EQ(city.text(),
            "Montr\xC3\xA9"
            "alxxxx");
  city.setText("Trois-Rivi\xC3\xA8res!");
  EXPECT_EQ(city.text(), "Trois-Rivi\xC3\xA8r");
}

TEST(ListBox, KeepsItsSelectionOnTheSameRowWhenALineGoesOnTop) {
  test::ScriptedHost host;
  ui::Form form(host, "Sample", {});
  ui::ListBox list(form, "List", {}, {"a", "b"});
  list.setSelected(1);
  list.insertTop("z");
  EXPECT_EQ(list.selected(), 2);
  list.remove(0);
  EXPECT_EQ(list.selected(), 1);
  list.remove(1);
  EXPECT_EQ(list.selected(), -1);
}

}  // namespace
