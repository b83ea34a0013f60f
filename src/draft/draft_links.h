#pragma once
// What the draft's screens need of the rest of the game. The screen registry
// implements it, so the draft never names the franchise screen.
#include <string>

#include "store/file_step.h"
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
  // The draft's end: the next season's position joins the draft's step, so
  // the disk holds the season's end until the drafted rosters stand.
  virtual void StageNewSeason(store::FileStep& step) = 0;
  // After a draft the disk refused: the screens show the position on disk
  // again, the season's end from which the draft is run again; false, the
  // start screen shown, when that position no longer loads.
  virtual bool GoBackToDraft() = 0;
  // "New Season": the franchise takes over from the draft.
  virtual void StartNewSeason() = 0;
  // A draft kept on disk that could not be finished: the start screen says
  // what is owed.
  virtual void StepUnfinished(const std::string& step, const store::Refusal& refusal) = 0;
};

}  // namespace draft
