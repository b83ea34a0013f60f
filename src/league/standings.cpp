#include "league/standings.h"

#include "league/basic_text.h"
#include "league/exchange_pass.h"

namespace league {
namespace {

struct Row {
  int wins = 0, losses = 0, ties = 0;
  std::string_view name;
};

// The text from `from` up to the next `stop` (or the end), moving `from`
// past the stop.
std::string_view TakeUntil(std::string_view row, size_t& from, char stop) {
  if (from >= row.size()) return {};
  const size_t end = row.find(stop, from);
  std::string_view piece = row.substr(from, end == std::string_view::npos ? end : end - from);
  from = end == std::string_view::npos ? row.size() : end + 1;
  return piece;
}

Row ReadRow(std::string_view row) {
  Row read;
  size_t at = 1;  // past the "("
  read.wins = LeadingInt(TakeUntil(row, at, '-'));
  read.losses = LeadingInt(TakeUntil(row, at, '-'));
  read.ties = LeadingInt(TakeUntil(row, at, ')'));
  size_t close = row.find(')');
  if (close != std::string_view::npos) {
    read.name = row.substr(close + 1);
    if (!read.name.empty() && read.name.front() == ' ') read.name.remove_prefix(1);
  }
  return read;
}

std::string WriteRow(const Row& row) {
  return "(" + std::to_string(row.wins) + "-" + std::to_string(row.losses) + "-" +
         std::to_string(row.ties) + ") " + std::string(row.name);
}

}  // namespace

std::string FreshStandingsRow(std::string_view team) { return WriteRow({.name = team}); }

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
        return i.wins > j.wins || (i.wins == j.wins && i.losses < j.losses);
      });
}

}  // namespace league
