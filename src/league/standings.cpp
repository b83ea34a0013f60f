/*
 * Parses, updates, validates, repairs and sorts standings rows of the form "(wins-losses-ties)
 * name". Rows are read into a Row and written back out of one.
 */
#include "league/standings.h"

#include <algorithm>

#include "league/basic_text.h"
#include "league/exchange_pass.h"

namespace league {
namespace {

struct Row {
  int wins = 0, losses = 0, ties = 0;
  // A view into the parsed row text, so it must not outlive that string.
  std::string_view name;
};

// The text from `from` up to the next `stop` (or the end), moving `from`
// past the stop.
std::string_view TakeUntil(std::string_view row, size_t& from, char stop) {
  // A start past the end yields an empty piece, which LeadingInt then reads.
  if (from >= row.size()) return {};
  const size_t end = row.find(stop, from);
  std::string_view piece = row.substr(from, end == std::string_view::npos ? end : end - from);
  from = end == std::string_view::npos ? row.size() : end + 1;
  return piece;
}

Row ReadRow(std::string_view row) {
  Row read;
  size_t at = 1;  // past the "("
  // The three numbers come before the name, so a name holding "-" or ")" cannot shift them.
  read.wins = LeadingInt(TakeUntil(row, at, '-'));
  read.losses = LeadingInt(TakeUntil(row, at, '-'));
  read.ties = LeadingInt(TakeUntil(row, at, ')'));
  size_t close = row.find(')');
  if (close != std::string_view::npos) {
    read.name = row.substr(close + 1);
    // Only the single separating space is dropped.
    if (!read.name.empty() && read.name.front() == ' ') read.name.remove_prefix(1);
  }
  return read;
}

std::string WriteRow(const Row& row) {
  return "(" + std::to_string(row.wins) + "-" + std::to_string(row.losses) + "-" +
         std::to_string(row.ties) + ") " + std::string(row.name);
}

}  // namespace

std::string_view StandingsName(std::string_view row) { return ReadRow(row).name; }

std::string AddResult(std::string_view row, std::string_view result) {
  Row read = ReadRow(row);
  if (result == "Win")
    ++read.wins;
  else if (result == "Lose")
    ++read.losses;
  else if (result == "Tie")
    ++read.ties;
  else
    return "";
  return WriteRow(read);
}

bool IsStandingsRow(std::string_view row) {
  size_t at = 1;  // past the "("
  // Up to nine digits, then `stop`.
  auto number = [&](char stop) {
    const size_t start = at;
    while (at < row.size() && at - start < 9 && row[at] >= '0' && row[at] <= '9') ++at;
    // The nine-digit cap keeps any accepted number within an int.
    return at > start && at < row.size() && row[at++] == stop;
  };
  // The "(" check comes first, so the lambdas scan from index 1 only on a real row. The final test
  // needs a space plus at least one name character: "(3-1-0) Hawks" passes, "(3-1-0) " fails.
  return row.starts_with('(') && number('-') && number('-') && number(')') && at + 1 < row.size() &&
         row[at] == ' ';
}

std::string FreshStandingsRow(std::string_view team) { return WriteRow({.name = team}); }

std::vector<std::string> OwnRows(const std::vector<std::string>& read,
                                 const std::vector<std::string>& teams, bool& repaired) {
  std::vector<std::string> rows;
  std::vector<bool> placed(teams.size(), false);
  for (const std::string& row : read) {
    const auto team = std::find(teams.begin(), teams.end(), StandingsName(row));
    const size_t index = static_cast<size_t>(team - teams.begin());
    // For an unknown team the index equals teams.size(), but placed is never read because the end
    // check short-circuits first. A duplicate row for a team is skipped.
    if (team == teams.end() || placed[index] || !IsStandingsRow(row)) continue;
    placed[index] = true;
    rows.push_back(row);
  }
  // A count mismatch means some rows were dropped.
  repaired = rows.size() != read.size();
  for (size_t i = 0; i < teams.size(); ++i) {
    if (placed[i]) continue;
    rows.push_back(FreshStandingsRow(teams[i]));
    repaired = true;
  }
  return rows;
}

void SortStandings(std::vector<std::string>& rows) {
  struct Record {
    int wins, losses;
  };
  ExchangePass(
      rows,
      [](const std::string& row) {
        const Row read = ReadRow(row);
        return Record{read.wins, read.losses};
      },
      [](Record i, Record j) {
        // More wins rank first. Losses break a tie in wins, for example 5-2 before 5-3.
        return i.wins > j.wins || (i.wins == j.wins && i.losses < j.losses);
      });
}

}  // namespace league
