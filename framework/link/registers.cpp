#include "framework/link/registers.h"

#include "framework/link/frame.h"

namespace korvane {
namespace {

using protocol::kBufferAddressRegisters;
using protocol::kDeviceAddressRegisters;
using protocol::kLengthRegisters;
using Triple = std::array<std::uint8_t, 3>;

Triple BytesOf(std::uint32_t address) {
  return {ByteOf(address, 0), ByteOf(address, 1), ByteOf(address, 2)};
}

// Writes bytes `first` to `last` of a 24-bit value.
bool WriteBytes(LinkState& link, const Triple& numbers, const Triple& values, int first = 0,
                int last = 2) {
  link.mapping_in_programmer.reset();
  for (int i = first; i <= last; ++i) {
    if (!WriteRegister(link, numbers[i], values[i])) return false;
  }
  return true;
}

}  // namespace

bool WriteRegister(LinkState& link, std::uint8_t number, std::uint8_t value) {
  return SendFrame(link, protocol::kWriteRegister, {number, value});
}

std::optional<RegisterValue> ReadRegister(LinkState& link, std::uint8_t number, int ticks) {
  if (!SendFrame(link, protocol::kReadRegister, {number})) return std::nullopt;
  const auto byte = ReceiveLinkByte(link, ticks);
  return RegisterValue{byte.value_or(0), byte.has_value()};
}

std::optional<RegisterValue> ReadRegisters(LinkState& link, ByteView numbers, int ticks) {
  RegisterValue result;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const auto byte = ReadRegister(link, numbers[i], ticks);
    if (!byte) return std::nullopt;
    result.value |= byte->value << (8 * i);
    result.complete = result.complete && byte->complete;
  }
  return result;
}

bool SendBufferRange(LinkState& link, std::uint32_t address, std::uint32_t count) {
  return WriteBytes(link, kBufferAddressRegisters, BytesOf(address)) &&
         WriteBytes(link, kLengthRegisters, EncodeLengthCounters(count));
}

bool SendTransferSetup(LinkState& link, const BufferMapping& mapping, std::uint32_t address,
                       std::uint32_t count) {
  return WriteBytes(link, kDeviceAddressRegisters, BytesOf(mapping.DeviceStart)) &&
         SendBufferRange(link, address, count);
}

bool SendBufferMapping(LinkState& link, const BufferMapping& mapping) {
  const auto write = [&](int first, int last) {
    return WriteBytes(link, kDeviceAddressRegisters, BytesOf(mapping.DeviceStart), first, last) &&
           WriteBytes(link, kBufferAddressRegisters, BytesOf(mapping.BufferStart), first, last) &&
           WriteBytes(link, kLengthRegisters, EncodeLengthCounters(DeviceSpan(mapping)), first,
                      last);
  };
  // The low 16 bits of all three values go first, then their top bytes.
  if (!SendFrame(link, protocol::kSetMode, {protocol::kMappingMode}) || !write(0, 1) ||
      !write(2, 2)) {
    return false;
  }
  link.mapping_in_programmer = mapping;
  return true;
}

bool EnsureBufferMapping(LinkState& link, const BufferMapping& mapping) {
  return link.mapping_in_programmer == mapping || SendBufferMapping(link, mapping);
}

}  // namespace korvane
