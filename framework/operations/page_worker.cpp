#include "framework/operations/page_worker.h"

#include "framework/link/frame.h"
#include "framework/link/registers.h"

namespace korvane {
namespace {

using protocol::kFailingAddressRegisters;
using protocol::kPageSize;

enum class PassEnd { kComplete, kBadPage, kSilence, kEscape };

// A last page that the range only begins is not announced; the programmer covers it all the same.
std::uint32_t CountPages(const BufferMapping& mapping) {
  return (mapping.DeviceEnd + 1) / kPageSize - mapping.DeviceStart / kPageSize;
}

void DrawAddress(MemoryJob& job, const PageWorker& worker, std::uint32_t address) {
  job.panel->DrawCounter(FormatAddress(worker.counter, address));
}

PassEnd WalkPages(MemoryJob& job, const PageWorker& worker) {
  LinkState& link = job.link;
  if (worker.walk == PageWalk::kProgram || worker.walk == PageWalk::kRead) {
    DrawAddress(job, worker, job.mapping.DeviceStart);
  }
  for (std::uint32_t page = 0; page < CountPages(job.mapping); ++page) {
    if (job.panel->EscapePressed()) {
      SendLinkByte(link, protocol::kStop);
      link.LastErrorCode = LinkError::kUserTerminated;
      return PassEnd::kEscape;
    }
    SendLinkByte(link, protocol::kNextPage);
    link.ErrorAddress = page * kPageSize;
    DrawAddress(job, worker, link.ErrorAddress);

    const auto reply = ReceiveLinkByte(link, worker.page_ticks);
    // A page that is still burning is not interrupted: the status is awaited as after a bad one.
    if (!reply) return worker.walk == PageWalk::kProgram ? PassEnd::kBadPage : PassEnd::kSilence;
    if (reply != protocol::kGood && worker.walk != PageWalk::kRead) return PassEnd::kBadPage;
  }
  return PassEnd::kComplete;
}

Status Conclude(MemoryJob& job, const PageWorker& worker, PassEnd end) {
  LinkState& link = job.link;
  if (end == PassEnd::kSilence) {
    SendLinkByte(link, protocol::kStop);
    if (worker.walk == PageWalk::kBlankCheck) link.LastErrorCode = LinkError::kNoPageReply;
    return Status::kFailed;
  }
  if (end == PassEnd::kEscape && !worker.awaits_status_after_escape) return Status::kFailed;

  const auto status = ReceiveLinkByte(link, worker.status_ticks);
  if (!status || end == PassEnd::kEscape) return Status::kFailed;
  if (status != protocol::kGood && worker.walk != PageWalk::kRead) {
    const bool located = worker.strict
                             ? ReadErrorAddressStrictly(link, worker.register_ticks)
                             : ReadErrorAddress(link, worker.address_bytes, worker.register_ticks);
    if (!located) return Status::kFailed;
  }

  const bool good = end == PassEnd::kComplete && status == protocol::kGood;
  if (worker.walk == PageWalk::kProgram || worker.walk == PageWalk::kBlankCheck) {
    DropModemLines(link);
  }
  if (good) link.ErrorAddress = job.mapping.DeviceEnd;
  DrawAddress(job, worker, link.ErrorAddress);
  return good ? Status::kOk : Status::kFailed;
}

}  // namespace

Status RunPageWorker(MemoryJob& job, const PageWorker& worker) {
  const bool programs = worker.walk == PageWalk::kProgram;
  if (programs) job.link.ErrorAddress = 0;
  if (!SendFrame(job.link, protocol::kOperate, {worker.letter})) return Status::kFailed;
  if (worker.sends_vdd_level) SendLinkByte(job.link, job.VddLevelCode);

  PassEnd end = WalkPages(job, worker);
  if (programs && job.device.traits.SecondPass && end == PassEnd::kComplete) {
    end = WalkPages(job, worker);
  }
  return Conclude(job, worker, end);
}

bool ReadErrorAddress(LinkState& link, int bytes, int ticks) {
  const auto address = ReadRegisters(link, ByteView(kFailingAddressRegisters).first(bytes), ticks);
  if (address) link.ErrorAddress = address->value;
  return address.has_value();
}

bool ReadErrorAddressStrictly(LinkState& link, int ticks) {
  const auto low = ReadRegister(link, kFailingAddressRegisters[0], ticks);
  if (!low) return false;
  if (!low->complete) {
    link.LastErrorCode = LinkError::kNoFailingAddress;
    return false;
  }
  const auto high = ReadRegister(link, kFailingAddressRegisters[1], ticks);
  if (!high) return false;
  // Verify takes no half-read address. A silent high byte leaves 08h in bits 8-15 over the low byte
  // that the page loop left (00h after any page), not the one just read, and clears bits 16-31.
  link.ErrorAddress =
      high->complete ? high->value << 8 | low->value : 0x0800 | ByteOf(link.ErrorAddress, 0);
  return high->complete;
}

}  // namespace korvane
