/*
 * Exercises moving players between the lead line (MainList, shown in MainRoster) and the training
 * line (TrainList, shown in TrainingRoster) with Command3 (down) and Command4 (up). A move appends
 * the player to the end of the other line, flips its training field between N and Y, rewrites the
 * team file and tempList, and redraws both lists. A move that cannot be written is reported and
 * not made, and clicks that the host runs while a move or save is under way are dropped. The next
 * "Begin" checks the lineup the moves left, and a double click fills the player card.
 */
#include "franchise/player_card.h"
#include "franchise_fixture.h"
#include "league/player_record.h"
#include "league/roster_line.h"

namespace test {
namespace {

using league::Field;
using league::GetPlayerField;

// The user's team "F3 Team" in "Rank F": lead line GO RD LD RF CF LF,
// training line RD LD RF CF LF.
class LineupMovesTest : public FranchiseTest {
 protected:
  franchise::Franchise& screen = screens.franchise();

  void SetUp() override {
    StartFranchise("F3 Team", 73);
    screen.Show();
  }

  // Reads each record's position field in record order, so whole lines can be compared by position
  // alone.
  std::vector<std::string> Positions(const std::vector<std::string>& records) const {
    std::vector<std::string> positions;
    for (const auto& record : records) positions.push_back(GetPlayerField(record, Field::Position));
    return positions;
  }

  // The display lists show their records row for row, and the team file and
  // tempList hold the lead line, then the training line.
  void ExpectListsAndFileAgree() const {
    // Pairs each display list with its record vector so both lines are checked the same way.
    for (auto [roster, records] : {std::pair{&screen.MainRoster, &screen.MainList},
                                   {&screen.TrainingRoster, &screen.TrainList}}) {
      ASSERT_EQ(roster->count(), static_cast<int>(records->size()));
      // Each row must be the RosterLine text of the record at the same index.
      for (size_t i = 0; i < records->size(); ++i)
        EXPECT_EQ(roster->item(static_cast<int>(i)), league::RosterLine((*records)[i]));
    }
    for (const auto& record : screen.MainList)
      EXPECT_EQ(GetPlayerField(record, Field::Training), "N");
    for (const auto& record : screen.TrainList)
      EXPECT_EQ(GetPlayerField(record, Field::Training), "Y");
    // The file order is the lead line then the training line, so a moved player sits at the end of
    // whichever line took it.
    std::vector<std::string> expected = screen.MainList;
    expected.insert(expected.end(), screen.TrainList.begin(), screen.TrainList.end());
    EXPECT_EQ(TeamFile("Rank F", "F3 Team"), expected);
    EXPECT_EQ(screen.tempList, expected);
  }
};

TEST_F(LineupMovesTest, DownSendsTheLeadCentreToTheEndOfTheTrainingLine) {
  // Row 4 of GO RD LD RF CF LF is the CF; after the move the lead line holds five players and the
  // training line six.
  screen.MainRoster.pick(4);
  screen.Command3.click();
  EXPECT_EQ(Positions(screen.MainList), (std::vector<std::string>{"GO", "RD", "LD", "RF", "LF"}));
  EXPECT_EQ(Positions(screen.TrainList),
            (std::vector<std::string>{"RD", "LD", "RF", "CF", "LF", "CF"}));
  // The record is unchanged but for its last field, now Y.
  EXPECT_EQ(screen.TrainList.back(), "F3 Team CF,CF,73,73,73,73,73,20,Y");
  ExpectListsAndFileAgree();
  EXPECT_TRUE(host.boxes.empty());
  // Every button is back for the next move.
  EXPECT_TRUE(screen.Command3.enabled());
  EXPECT_TRUE(screen.HighButton1.enabled());
}

TEST_F(LineupMovesTest, UpPutsTheTrainingCentreLastInTheLeadLine) {
  // Row 3 of RD LD RF CF LF is the CF.
  screen.TrainingRoster.pick(3);
  screen.Command4.click();
  EXPECT_EQ(Positions(screen.MainList),
            (std::vector<std::string>{"GO", "RD", "LD", "RF", "CF", "LF", "CF"}));
  EXPECT_EQ(screen.MainList.back(), "F3 Team CF,CF,73,73,73,73,73,20,N");
  EXPECT_EQ(screen.TrainList.size(), 4u);
  ExpectListsAndFileAgree();
}

TEST_F(LineupMovesTest, DownThenUpBringsThePlayerBackLastOfTheLeadLine) {
  // Kept to check that the centre comes back unchanged, its flag returned to N.
  const std::string centre = screen.MainList[4];
  screen.MainRoster.pick(4);
  screen.Command3.click();
  // After the down move the centre is row 5, last of the six-player training line.
  screen.TrainingRoster.pick(5);
  screen.Command4.click();
  EXPECT_EQ(Positions(screen.MainList),
            (std::vector<std::string>{"GO", "RD", "LD", "RF", "LF", "CF"}));
  EXPECT_EQ(screen.MainList.back(), centre);
  const auto roster = Roster("F3 Team", 73);
  // The training line is again the roster from index 6 on, the first six records being the lead
  // line.
  EXPECT_EQ(screen.TrainList, std::vector<std::string>(roster.begin() + 6, roster.end()));
  ExpectListsAndFileAgree();
}

TEST_F(LineupMovesTest, TheNextBeginChecksTheLineTheMovesLeft) {
  // With the goalie moved down, "Begin" refuses with a missing-position box and the week stays at
  // Week 1.
  screen.MainRoster.pick(0);  // the goalie
  screen.Command3.click();
  screen.HighButton1.click();
  EXPECT_EQ(host.boxTexts(), std::vector<std::string>{"You are missing a position!"});
  EXPECT_EQ(screen.NextWeek.caption(), "Week 1");

  screen.TrainingRoster.pick(5);
  screen.Command4.click();
  // The goalie and then this centre come up, giving seven in the lead line, two of them CF.
  screen.TrainingRoster.pick(3);  // a second centre
  screen.Command4.click();
  host.boxes.clear();
  // Answering No to the move-to-training question lets the week go ahead with seven.
  host.answers = {ui::Answer::No};
  screen.SimMode = true;  // the user's fixture unwatched
  screen.HighButton1.click();
  EXPECT_EQ(host.boxTexts(), std::vector<std::string>{"You have too many players on your lineup.\n"
                                                      "Would you like to move one to training?"});
  // The lines are reloaded from the file: the goalie, moved down and up, now follows LF, and the
  // second CF is last.
  EXPECT_EQ(screen.NextWeek.caption(), "Week 2");
  // The week reloads the lines in the order the moves wrote them.
  EXPECT_EQ(Positions(screen.MainList),
            (std::vector<std::string>{"RD", "LD", "RF", "CF", "LF", "GO", "CF"}));
}

TEST_F(LineupMovesTest, WithNoRowSelectedNothingMovesAndNothingIsWritten) {
  // With the team file removed, any write would recreate it, so its absence afterwards shows
  // nothing was written.
  std::filesystem::remove(folder.league("Rank F") / "F3 Team");
  const auto lead = screen.MainList;
  const auto training = screen.TrainList;
  screen.Command3.click();
  screen.Command4.click();
  EXPECT_EQ(screen.MainList, lead);
  EXPECT_EQ(screen.TrainList, training);
  EXPECT_FALSE(std::filesystem::exists(folder.league("Rank F") / "F3 Team"));
}

TEST_F(LineupMovesTest, AMoveThatCannotBeWrittenIsReportedAndNotMade) {
  const auto lead = screen.MainList;
  const auto training = screen.TrainList;
  const auto leadLines = screen.MainRoster.items();
  const auto trainingLines = screen.TrainingRoster.items();
  // Removing the league folder makes the write of the team file fail.
  std::filesystem::remove_all(folder.league("Rank F"));
  for (auto [roster, button] : {std::pair{&screen.MainRoster, &screen.Command3},
                                {&screen.TrainingRoster, &screen.Command4}}) {
    SCOPED_TRACE(button->caption());
    host.boxes.clear();
    // Row 2 exists in both lines, so each button has a player it tries to move.
    roster->pick(2);
    button->click();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].icon, ui::Icon::Critical);
    EXPECT_EQ(host.boxes[0].text,
              "The player was not moved: Teams/Rank F/F3 Team could not be written (no such file "
              "or directory). Nothing has changed.");
    EXPECT_EQ(screen.MainList, lead);
    EXPECT_EQ(screen.TrainList, training);
    EXPECT_EQ(screen.MainRoster.items(), leadLines);
    EXPECT_EQ(screen.TrainingRoster.items(), trainingLines);
    EXPECT_EQ(roster->selected(), 2);  // ready to try again
  }
}

TEST_F(LineupMovesTest, ClicksDuringAMoveAreDropped) {
  screen.MainRoster.pick(4);
  // The queued clicks run during Command3's move; every one is dropped, so only the first move is
  // made and no save box appears.
  host.Queue([&] {
    screen.MainRoster.pick(0);
    screen.Command3.click();
    screen.TrainingRoster.pick(0);
    screen.Command4.click();
    screen.HighButton3.click();  // "Save"
  });
  screen.Command3.click();
  EXPECT_EQ(Positions(screen.MainList), (std::vector<std::string>{"GO", "RD", "LD", "RF", "LF"}));
  EXPECT_EQ(screen.TrainList.size(), 6u);
  EXPECT_EQ(FileSavedBoxes(), 0);
  ExpectListsAndFileAgree();
}

TEST_F(LineupMovesTest, AMoveDuringASaveIsDropped) {
  screen.MainRoster.pick(4);
  // The queued down move runs during the save and is dropped: one save box, and the lead line
  // keeps six.
  host.Queue([&] { screen.Command3.click(); });
  screen.HighButton3.click();
  EXPECT_EQ(FileSavedBoxes(), 1);
  EXPECT_EQ(screen.MainList.size(), 6u);
  ExpectListsAndFileAgree();
}

TEST_F(LineupMovesTest, ADoubleClickShowsThePlayersFiguresOnTheCard) {
  // Distinct figures, and an Overall the ratings would not give: the card
  // shows each field as it stands.
  auto roster = Roster("F3 Team", 73);
  // Training row 2 is roster record 8, since records 0 to 5 make up the lead line.
  roster[8] = "Ann Smith,RF,81,82,83,84,85,23,Y";
  screen.FillRosters(roster);
  franchise::FPlayer& card = screens.playerCard();

  screen.TrainingRoster.setSelected(2);
  screen.TrainingRoster.dblClick();
  EXPECT_TRUE(card.visible());
  // Labels follow no field order: the second rating shows on Label15 and the third on Label12.
  EXPECT_EQ((std::vector<std::string>{card.Label10.caption(), card.Label9.caption(),
                                      card.Label12.caption(), card.Label15.caption(),
                                      card.Label6.caption(), card.Label3.caption(),
                                      card.Label1.caption()}),
            (std::vector<std::string>{"Ann Smith", "81", "83", "82", "84", "85", "23"}));

  card.XTab1.onMouseDown();
  EXPECT_EQ(host.drags, std::vector<std::string>{"FPlayer"});
  // Label5 closes the card.
  card.Label5.click();
  EXPECT_FALSE(card.visible());

  screen.MainRoster.setSelected(0);
  screen.MainRoster.dblClick();
  EXPECT_TRUE(card.visible());
  EXPECT_EQ(card.Label10.caption(), "F3 Team GO");
  EXPECT_EQ(card.Label1.caption(), "20");
}

TEST_F(LineupMovesTest, ADoubleClickWithNoRowSelectedShowsNoCard) {
  // No row is selected, so neither double click shows the card.
  screen.MainRoster.dblClick();
  screen.TrainingRoster.dblClick();
  EXPECT_FALSE(screens.playerCard().visible());
}

}  // namespace
}  // namespace test
