#pragma once
// The one registry of the game's screens: each is created on first use, once,
// and afterwards only hidden and shown.
// The layers below never see each other's screens: each states what it needs
// in a links interface, and this registry, the only place that knows every
// layer, implements them all.
#include <memory>

#include "draft/draft_links.h"
#include "franchise/franchise_links.h"
#include "match/match_links.h"

namespace draft {
class FResults;
}

namespace game {

class Screens : public franchise::FranchiseLinks,
                public match::MatchLinks,
                public draft::DraftLinks {
 public:
  Screens(ui::Host& host, store::Folders folders);
  ~Screens() override;

  ui::Host& host() const override { return host_; }
  const store::Folders& folders() const override { return folders_; }
  league::TeamRatings& ratings() override { return ratings_; }

  franchise::Startup& startup() override;
  franchise::Franchise& franchise() override;
  franchise::FPlayer& playerCard() override;
  franchise::TeamCreator& teamCreator() override;
  match::Game& game() override;
  match::FStartGame& startGame() override;
  match::GameSimulation& simulation() override;
  draft::FResults& results();
  draft::FDraft& draftScreen() override;
  draft::FSelectDraft& selectDraft() override;

  void ShowResults(const league::SeasonResults& results) override;
  void AllowDraft() override;
  void CloseResults() override;
  void StepUnfinished(const std::string& step, const store::Refusal& refusal) override;

  // What the match screens hand back.
  void ShowStartScreen() override;
  void SetFranchiseScores(int team1Score, int team2Score) override;
  std::string FranchiseTeamName() override;
  void SetLooseOrWin(const std::string& text) override;
  void ShowFranchiseScreen() override;

  // What the draft hands back.
  void StageNewSeason(store::FileStep& step) override;
  bool GoBackToDraft() override;
  void StartNewSeason() override;

 private:
  ui::Host& host_;
  store::Folders folders_;
  league::TeamRatings ratings_;
  std::unique_ptr<franchise::Startup> startup_;
  std::unique_ptr<franchise::Franchise> franchise_;
  std::unique_ptr<franchise::FPlayer> playerCard_;
  std::unique_ptr<franchise::TeamCreator> teamCreator_;
  std::unique_ptr<match::Game> game_;
  std::unique_ptr<match::FStartGame> startGame_;
  std::unique_ptr<match::GameSimulation> simulation_;
  std::unique_ptr<draft::FResults> results_;
  std::unique_ptr<draft::FDraft> draft_;
  std::unique_ptr<draft::FSelectDraft> selectDraft_;
};

}  // namespace game
