// Fuse maps and JEDEC files for tests, made and read without help from the programs' own code.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/scratch.h"

namespace korvane::test {

// One '0' or '1' a fuse; the same fuses for the same seed.
inline std::string RandomFuses(std::size_t count, unsigned seed = 1) {
  std::string fuses;
  for (const auto byte : RandomBytes(count, seed)) fuses += (byte & 0x10) != 0 ? '1' : '0';
  return fuses;
}

// The four digits of the C field: the sum of the fuses, taken as bytes with the first fuse lowest.
inline std::string FuseSum(std::string_view fuses) {
  unsigned sum = 0;
  for (std::size_t i = 0; i < fuses.size(); ++i) sum += fuses[i] == '1' ? 1U << i % 8 : 0;
  std::string digits;
  for (const int shift : {12, 8, 4, 0}) digits += "0123456789ABCDEF"[sum >> shift & 0xF];
  return digits;
}

// A file as a compiler might write it. Its lines have nothing to do with any device's rows.
inline std::string JedecText(std::string_view fuses) {
  constexpr std::size_t kLine = 53;
  std::string text = "\x02Test design*\r\nQF" + std::to_string(fuses.size()) + "*F0*\r\n";
  for (std::size_t first = 0; first < fuses.size(); first += kLine) {
    text += "L" + std::to_string(first) + " " + std::string(fuses.substr(first, kLine)) + "*\r\n";
  }
  return text + "C" + FuseSum(fuses) + "*\r\n\x03" + "0000";
}

// Line lengths from runs of {lines, length}.
inline std::vector<int> LineLengths(std::initializer_list<std::pair<int, int>> runs) {
  std::vector<int> lengths;
  for (const auto& [lines, length] : runs) lengths.insert(lengths.end(), lines, length);
  return lengths;
}

struct SavedJedec {
  std::string name;
  int fuse_count = 0;             // the QF field
  std::vector<int> line_numbers;  // of the L lines
  std::vector<int> line_lengths;
  std::string fuses;
  std::string checksum;  // the digits of the C field
};

// Reads what Save JEDEC wrote. An L line that does not start where the last one ended fails the
// test.
inline SavedJedec ParseSavedJedec(const std::string& text) {
  SavedJedec saved;
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);  // STX
  std::getline(lines, saved.name);
  std::getline(lines, line, '*');  // the rest of the description
  while (std::getline(lines >> std::ws, line, '*')) {
    if (line.starts_with("QF")) {
      saved.fuse_count = std::stoi(line.substr(2));
    } else if (line.starts_with('C')) {
      saved.checksum = line.substr(1);
    } else if (line.starts_with('L')) {
      const std::string digits = line.substr(line.find(' ') + 1);
      saved.line_numbers.push_back(std::stoi(line.substr(1)));
      EXPECT_EQ(saved.line_numbers.back(), std::ssize(saved.fuses));
      saved.line_lengths.push_back(static_cast<int>(digits.size()));
      saved.fuses += digits;
    } else {
      ADD_FAILURE() << "unknown field: " << line;
    }
  }
  return saved;
}

}  // namespace korvane::test
