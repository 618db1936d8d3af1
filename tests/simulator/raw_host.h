// Drives a simulated programmer with raw bytes, so that its tests depend on no link code.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "simulator/programmer.h"

namespace korvane::sim {

inline std::string Raw(std::initializer_list<std::size_t> bytes) {
  return {bytes.begin(), bytes.end()};
}

struct RawHost {
  // Returns what the programmer answered.
  std::string Send(std::string_view bytes) {
    std::string replies;
    for (const char byte : bytes) {
      for (const std::uint8_t reply : programmer.Feed(byte)) replies += static_cast<char>(reply);
    }
    return replies;
  }

  // A command in its frame. Returns what came after the 'O'.
  std::string Command(std::string_view bytes) {
    return Send("AT") == "O" ? Send(bytes) : "refused";
  }

  void Write(std::size_t number, std::size_t value) { Command("W" + Raw({number, value})); }

  // The registers' value, low byte first.
  std::uint32_t Read(std::initializer_list<std::size_t> numbers) {
    std::uint32_t value = 0;
    int shift = 0;
    for (const std::size_t number : numbers) {
      value |= static_cast<std::uint8_t>(Command("I" + Raw({number})).at(0)) << shift;
      shift += 8;
    }
    return value;
  }

  void Map(std::uint32_t device, std::uint32_t buffer, std::uint32_t length) {
    const auto write = [this](std::initializer_list<int> numbers, std::uint32_t value, int add) {
      for (const int number : numbers) {
        Write(number, value + add);
        value >>= 8;
      }
    };
    write({0x08, 0x09, 0x17}, device, 0);
    write({0x0C, 0x0D, 0x19}, buffer, 0);
    write({0x10, 0x11, 0x1B}, length - 1, 1);
  }

  void LoadDriver(const std::string& file) {
    Command("L" + Raw({file.size(), (file.size() + 255) / 256}) + file);
  }

  Programmer programmer;
};

}  // namespace korvane::sim
