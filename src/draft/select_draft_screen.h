#pragma once
// The release screen of the user's draft turn: the roster, one player of
// which the user gives up. It has no close control: only a release ends it.
#include <string>
#include <vector>

#include "ui/form.h"

namespace draft {

class DraftLinks;

class FSelectDraft : public ui::Form {
 public:
  explicit FSelectDraft(DraftLinks& links);

  ui::TabStrip XTab1{*this, "XTab1", {0, 0, 5655, 3975}, {"Select Player"}};
  ui::ListBox List1{*this, "List1", {240, 600, 5175, 3150}, {}, {&XTab1, 0}};
  // The records behind List1, row for row.
  std::vector<std::string> List2;

  void List1_DblClick();
  void XTab1_MouseDown();

 private:
  DraftLinks& links_;
};

}  // namespace draft
