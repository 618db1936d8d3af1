// Moving bytes between the PC and the programmer's buffer, and summing them there.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "framework/link/bytes.h"
#include "platform/progress.h"

namespace korvane {

enum class [[nodiscard]] Transfer{kDone, kDownloadFailed, kUploadFailed};

// No value: the programmer did not give it.
using Checksum = std::optional<std::uint16_t>;

using EncryptionTable = std::array<std::uint8_t, 256>;

// How long a byte of a download is awaited, unless a program knows better.
inline constexpr std::uint32_t kDownloadPolls = 0xFFFFF;

// Transfers at any address. Each overwrites the mapping registers with its own range, so each ends
// by sending the mapping again, and has failed when that is refused. The writes are the monitor's
// work and fail at once without it.
Transfer DownloadBuffer(LinkState& link, const BufferMapping& mapping, std::uint32_t address,
                        std::span<std::uint8_t> bytes);
Transfer WriteBufferByte(LinkState& link, const BufferMapping& mapping, std::uint32_t address,
                         std::uint8_t byte);
Transfer WriteBufferBlock(LinkState& link, const BufferMapping& mapping, std::uint32_t address,
                          ByteView bytes);
Transfer FillProgrammerBuffer(LinkState& link, const BufferMapping& mapping, std::uint32_t address,
                              std::uint32_t count, std::uint8_t value);

// Transfers of the range that the registers already describe.
Transfer DownloadRange(LinkState& link, std::span<std::uint8_t> bytes, std::uint32_t polls,
                       Progress& progress);
Transfer UploadRange(LinkState& link, ByteView bytes, Progress& progress);
Transfer FillRange(LinkState& link, std::uint8_t value);

[[nodiscard]] Checksum QueryBufferChecksum(LinkState& link, std::uint32_t start, std::uint32_t end);

// Short areas that are addressed directly. A failed read leaves `bytes` as they were.
Transfer ReadArea(LinkState& link, std::uint8_t area, std::uint16_t address,
                  std::span<std::uint8_t> bytes, std::uint32_t polls);
Transfer WriteArea(LinkState& link, std::uint8_t area, std::uint16_t address, ByteView bytes);

Transfer ReadEncryptionTable(LinkState& link, EncryptionTable& table);
Transfer WriteEncryptionTable(LinkState& link, const EncryptionTable& table);

}  // namespace korvane
