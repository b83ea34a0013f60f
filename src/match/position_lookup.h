#pragma once
// How the engine finds players in its lists: a record holds a position code
// when the code occurs anywhere in its text. Generated names are title case,
// so a two-letter upper-case code only ever matches the Position field.
//
// A match looks players up hundreds of times, so each record is read once,
// when its lineup is loaded: its name, its two ratings and which codes it
// holds. A lineup also notes the first and the last player holding each
// code, and the work lists are views of the lineups, so a lookup during play
// neither copies nor searches text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace match {

// The codes the engine ever looks for; Empty is the empty code, which every
// non-empty record holds.
enum class Code : std::uint8_t { Empty, GO, LD, RD, LF, CF, RF };
inline constexpr std::size_t kCodeCount = 7;

std::string_view TextOf(Code code);

// A lead-line player as the engine reads him.
struct MatchPlayer {
  MatchPlayer() = default;
  explicit MatchPlayer(std::string record);

  bool Holds(Code code) const { return (codes >> static_cast<int>(code)) & 1u; }

  std::string record;
  std::string name;
  int shooting = 0;
  int defense = 0;
  std::uint8_t codes = 0;  // one bit for each Code the record holds
};

// The Name of a player; nobody's is "".
std::string_view NameOf(const MatchPlayer* player);

// A lead line in roster order. Its holders point into its own players and
// the work lists at the lineup itself, so a lineup stays where it is made:
// a copy's holders would point into its source, and a move would leave the
// source's holders on players it no longer has. Deleting the copies leaves
// no move either.
class Lineup {
 public:
  Lineup() = default;
  Lineup(const Lineup&) = delete;
  Lineup& operator=(const Lineup&) = delete;

  void Add(std::string record);
  void clear();

  std::size_t size() const { return players_.size(); }
  bool empty() const { return players_.empty(); }
  const MatchPlayer& operator[](std::size_t i) const { return players_[i]; }

  // The last player holding `code`, or nullptr.
  const MatchPlayer* LastHolding(Code code) const { return holders_[Slot(code)].last; }
  // The first player holding `code` among the first `count`, or nullptr.
  const MatchPlayer* FirstHolding(Code code, std::size_t count) const {
    const Holders& holders = holders_[Slot(code)];
    return holders.firstIndex < count ? holders.first : nullptr;
  }

 private:
  struct Holders {
    std::size_t firstIndex = 0;  // the index of `first`
    const MatchPlayer* first = nullptr;
    const MatchPlayer* last = nullptr;
  };
  static std::size_t Slot(Code code) { return static_cast<std::size_t>(code); }

  // A deque, so adding a player leaves the others where they are and the
  // pointers to them (here and in the match state) stay good.
  std::deque<MatchPlayer> players_;
  std::array<Holders, kCodeCount> holders_{};
};

// A work list: a lineup in reverse order, walked with the attacking side's
// count. Past the end of a shorter lineup its items are empty (nullptr);
// a longer lineup's players from that count onward are left out.
class WorkList {
 public:
  WorkList() = default;
  WorkList(const Lineup& lineup, std::size_t count) : lineup_(&lineup), count_(count) {}

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const MatchPlayer* operator[](std::size_t i) const;

  // The last item holding `code`, or nullptr: the lineup's first holder,
  // when he lies within the count.
  const MatchPlayer* LastHolding(Code code) const {
    return lineup_ ? lineup_->FirstHolding(code, count_) : nullptr;
  }

 private:
  const Lineup* lineup_ = nullptr;
  std::size_t count_ = 0;
};

}  // namespace match
