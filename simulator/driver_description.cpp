#include "simulator/driver_description.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/text.h"

namespace korvane::sim {
namespace {

template <typename Value>
struct Keyword {
  std::string_view word;
  Value value;
};

constexpr Keyword<Dialect> kDialects[] = {
    {"paged", Dialect::kPaged}, {"flash", Dialect::kFlash}, {"pic", Dialect::kPic},
    {"whole", Dialect::kWhole}, {"epld", Dialect::kEpld},   {"pld", Dialect::kPld},
};

constexpr Keyword<bool DriverDescription::*> kFlags[] = {
    {"overwrites", &DriverDescription::overwrites},
    {"erasable", &DriverDescription::erasable},
    {"second-pass", &DriverDescription::second_pass},
    {"protection", &DriverDescription::protection},
    {"security", &DriverDescription::security},
};

constexpr Keyword<std::uint32_t DriverDescription::*> kNumbers[] = {
    {"lock-bits", &DriverDescription::lock_bits},
    {"encryption", &DriverDescription::encryption},
    {"size", &DriverDescription::size},
};

constexpr Keyword<bool LogicType::*> kTypeFlags[] = {
    {"packed", &LogicType::packed},
    {"erasable", &LogicType::erasable},
    {"security", &LogicType::security},
};

// No chip is larger, so a damaged file can't make the simulator allocate without bounds.
constexpr std::uint32_t kLargestNumber = 512 * 1024;

template <typename Value, std::size_t N>
std::optional<Value> Find(const Keyword<Value> (&keywords)[N], std::string_view word) {
  const auto found = std::ranges::find(keywords, word, &Keyword<Value>::word);
  if (found == std::end(keywords)) return std::nullopt;
  return found->value;
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& number) {
  const char* const end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  return result.ec == std::errc() && result.ptr == end;
}

bool ParseCount(std::string_view text, std::uint32_t& count) {
  return ParseNumber(text, count) && count <= kLargestNumber;
}

bool ParseSelector(std::string_view text, Selector& selector) {
  const std::size_t colon = text.find(':');
  return colon != std::string_view::npos &&
         ParseNumber(text.substr(0, colon), selector.manufacturer) &&
         ParseNumber(text.substr(colon + 1), selector.device);
}

// The rest of a "chip" line: the type's flags, then the selectors that pick it.
bool ParseLogicType(std::string_view size, std::istream& words, DriverDescription& driver) {
  LogicType type;
  if (!ParseCount(size, type.size)) return false;
  for (std::string word; words >> word;) {
    Selector selector;
    if (const auto flag = Find(kTypeFlags, word)) {
      type.*(*flag) = true;
    } else if (ParseSelector(word, selector)) {
      driver.types[selector] = type;
    } else {
      return false;
    }
  }
  return true;
}

bool ParseLine(const std::string& line, DriverDescription& driver) {
  std::istringstream words(line);
  std::string key;
  std::string value;
  words >> key >> value;
  if (key == "chip") return ParseLogicType(value, words, driver);
  if (const auto number = Find(kNumbers, key)) return ParseCount(value, driver.*(*number));
  if (const auto flag = Find(kFlags, key)) {
    driver.*(*flag) = true;
    return true;
  }
  return key.empty();
}

// One line for all the selectors of equal types.
std::string WriteLogicTypes(const std::map<Selector, LogicType>& types) {
  std::map<std::string, std::string> selectors;
  for (const auto& [selector, type] : types) {
    std::string head = Format("chip %d", type.size);
    for (const auto& [word, flag] : kTypeFlags) {
      if (type.*flag) head += Format(" %s", word);
    }
    selectors[head] += Format(" %d:%d", selector.manufacturer, selector.device);
  }
  std::string text;
  for (const auto& [head, list] : selectors) text += head + list + '\n';
  return text;
}

}  // namespace

std::string WriteDriverFile(const DriverDescription& driver) {
  const auto* dialect = std::ranges::find(kDialects, driver.dialect, &Keyword<Dialect>::value);
  std::string text = Format("dialect %s\n", dialect->word);
  for (const auto& [word, flag] : kFlags) {
    if (driver.*flag) text += Format("%s\n", word);
  }
  for (const auto& [word, number] : kNumbers) {
    if (driver.*number != 0) text += Format("%s %d\n", word, driver.*number);
  }
  return text + WriteLogicTypes(driver.types);
}

std::optional<DriverDescription> ParseDriverFile(std::string_view text) {
  std::istringstream lines{std::string(text)};
  std::string key;
  std::string name;
  lines >> key >> name;
  const std::optional<Dialect> dialect = Find(kDialects, name);
  if (key != "dialect" || !dialect) return std::nullopt;

  DriverDescription driver{.dialect = *dialect};
  for (std::string line; std::getline(lines, line);) {
    if (!ParseLine(line, driver)) return std::nullopt;
  }
  return driver;
}

std::string MonitorFile() { return "Vorn-5 simulator monitor\n"; }

}  // namespace korvane::sim
