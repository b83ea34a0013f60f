// A step whose journal stands but could not be carried out whole: nothing of
// the saved world is read until it is, so no screen shows half a step.
#include "franchise/franchise_links.h"
#include "franchise/startup.h"
#include "ui/host.h"

namespace franchise {

void Startup::Open() {
  Show();
  StepsFinished();
}

bool Startup::StepsFinished() {
  const std::optional<store::Refusal> refused = store::FinishSteps(links_.folders());
  if (!refused) return true;
  const store::Folders& folders = links_.folders();
  const std::string unfinished = "The last step of your franchise could not be finished: ";
  // A Settings folder that cannot be looked into hides whether any step is
  // unfinished at all.
  if (refused->deed == store::Refusal::Deed::Read && refused->file == folders.settings())
    ui::Refuse(host(), "Your franchise cannot be read: " + store::Describe(folders, *refused) +
                           ". Once " + store::CanBeDone(folders, *refused) + ", try again.");
  else if (refused->foreign)
    ui::Refuse(host(), unfinished + store::ShownName(folders, refused->file) +
                           " is not a journal the game wrote (" + refused->reason +
                           "). Nothing can be read while it is there: move it out of the " +
                           "Settings folder, then try again.");
  else
    ui::Refuse(host(), unfinished + store::Describe(folders, *refused) +
                           ". Nothing can be read until it is: once " +
                           store::CanBeDone(folders, *refused) + ", try again.");
  return false;
}

void Startup::StepUnfinished(const std::string& step, const store::Refusal& refusal) {
  ShowFranchiseMenu(true);
  Frame1.setVisible(false);
  Show();
  ui::Refuse(host(), step + " is kept, but could not be finished: " +
                         store::Describe(links_.folders(), refusal) + ". Once " +
                         store::CanBeDone(links_.folders(), refusal) +
                         ", \"Load\" finishes it and goes on from there.");
}

}  // namespace franchise
