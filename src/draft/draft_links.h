#pragma once
// What the draft's screens need of the rest of the game. The screen registry
// implements it, so the draft never names the franchise screen.
#include <string>

#include "store/folders.h"
#include "ui/host.h"

namespace draft {

class FDraft;
class FSelectDraft;

class DraftLinks {
 public:
  virtual ~DraftLinks() = default;

  virtual ui::Host& host() const = 0;
  virtual const store::Folders& folders() const = 0;
  virtual FDraft& draftScreen() = 0;
  virtual FSelectDraft& selectDraft() = 0;
  // The caption of the franchise screen's TeamName: the user's team.
  virtual std::string FranchiseTeamName() = 0;
  // "New Season": the franchise takes over from the draft.
  virtual void StartNewSeason() = 0;
};

}  // namespace draft
