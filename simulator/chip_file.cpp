/*
 * Stores a chip as its raw contents and a text file with one line for each other field, made of a
 * name and hexadecimal values. VisitState holds the one list of names and fields, and both
 * WriteState and ParseStateLine go through it, so a field added there is written and read alike.
 */
#include "simulator/chip_file.h"

#include <algorithm>
#include <span>
#include <sstream>
#include <stdexcept>

#include "platform/text.h"
#include "simulator/whole_file.h"

namespace korvane::sim {
namespace {

std::filesystem::path StateFileOf(const std::filesystem::path& file) {
  return file.string() + ".state";
}

// Calls `visit` with the name and the values of each line of a state file.
template <typename AnyChip, typename Visitor>
void VisitState(AnyChip& chip, Visitor visit) {
  visit("secured", std::span(&chip.secured, 1));
  visit("lock-bits", chip.lock_bits);
  visit("write-protected", std::span(&chip.write_protected, 1));
  visit("config-word", std::span(&chip.config_word, 1));
  visit("id-words", chip.id_words);
  visit("encryption", chip.encryption);
}

std::string WriteState(const Chip& chip) {
  std::string text;
  VisitState(chip, [&](std::string_view name, const auto& values) {
    text += name;
    for (const unsigned value : values) text += Format(" %X", value);
    text += '\n';
  });
  return text;
}

bool ParseStateLine(const std::string& line, Chip& chip) {
  std::istringstream words(line);
  std::string key;
  words >> key >> std::hex;
  std::vector<unsigned> numbers;
  for (unsigned number = 0; words >> number;) numbers.push_back(number);
  // The table takes its length from the line. The other fields need exactly as many numbers as
  // they hold: "lock-bits 1 0" is refused, since there are three lock bits.
  if (key == "encryption") chip.encryption.resize(numbers.size());

  bool understood = key.empty();
  VisitState(chip, [&](std::string_view name, auto&& values) {
    if (name != key || values.size() != numbers.size()) return;
    std::ranges::copy(numbers, values.begin());
    understood = true;
  });
  // Reading stops at the end of the line or at a word that is no hexadecimal number. The latter
  // leaves eof unset, so "config-word FFF Q" is refused.
  return understood && words.eof();
}

}  // namespace

Chip LoadChip(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return {};
  const std::string contents = ReadWholeFile(file);
  Chip chip{.contents = Bytes(contents.begin(), contents.end())};

  const std::filesystem::path state = StateFileOf(file);
  if (!std::filesystem::exists(state)) return chip;
  std::istringstream lines(ReadWholeFile(state));
  for (std::string line; std::getline(lines, line);) {
    if (!ParseStateLine(line, chip)) {
      throw std::runtime_error(Format("%s: bad line \"%s\"", state.string(), line));
    }
  }
  return chip;
}

void SaveChip(const std::filesystem::path& file, const Chip& chip) {
  WriteWholeFile(file, std::string(chip.contents.begin(), chip.contents.end()));
  const std::string state = WriteState(chip);
  // A state file left from an earlier save has to go when all is at its default, or LoadChip would
  // give this chip the old locks.
  if (state == WriteState({})) {
    std::filesystem::remove(StateFileOf(file));
  } else {
    WriteWholeFile(StateFileOf(file), state);
  }
}

}  // namespace korvane::sim
