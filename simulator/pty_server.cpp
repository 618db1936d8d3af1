/*
 * Offers a Programmer to host software as a pseudo-terminal. Run polls the master side for bytes,
 * inotify for hosts that open and close the slave, an eventfd for Stop, and the descriptors given
 * to Watch. Serve feeds each received byte to the programmer and, when a rate is set, holds the
 * replies back as a serial line would. The server keeps the slave open itself, so the master does
 * not report a hangup while no host is connected.
 */
#include "simulator/pty_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

namespace korvane::sim {
namespace {

using std::chrono::nanoseconds;
using std::chrono::steady_clock;

constexpr int kOpenFlags = O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK;

std::string UnlockSlave(int master) {
  Checked(grantpt(master), "grantpt");
  Checked(unlockpt(master), "unlockpt");
  std::array<char, 64> path{};
  // ptsname_r returns an error number instead of -1, so the result is converted for Checked.
  Checked(ptsname_r(master, path.data(), path.size()) == 0 ? 0 : -1, "ptsname");
  return path.data();
}

void MakeRaw(int terminal) {
  termios settings{};
  Checked(tcgetattr(terminal, &settings), "tcgetattr");
  cfmakeraw(&settings);
  Checked(tcsetattr(terminal, TCSANOW, &settings), "tcsetattr");
}

// Ten bits a byte.
nanoseconds ByteTime(std::uint32_t rate) {
  // 9600 baud gives 1041666 ns; a rate of 0 turns the pacing off.
  return nanoseconds(rate == 0 ? 0 : 10'000'000'000 / rate);
}

}  // namespace

PtyServer::PtyServer(Programmer& programmer, PtyOptions options)
    : programmer_(programmer),
      options_(std::move(options)),
      master_(posix_openpt(kOpenFlags), "posix_openpt"),
      path_(UnlockSlave(master_.get())),
      slave_(open(path_.c_str(), kOpenFlags), path_.c_str()),
      slave_events_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC), "inotify"),
      stop_(eventfd(0, EFD_CLOEXEC), "eventfd") {
  MakeRaw(slave_.get());
  // The server's own open came earlier and so is not mistaken for a host.
  Checked(inotify_add_watch(slave_events_.get(), path_.c_str(), IN_OPEN | IN_CLOSE), "inotify");
}

void PtyServer::Watch(int fd, std::function<bool()> on_ready) {
  // Run copies the descriptors once at its start, so watchers must be added before it.
  watchers_.push_back({fd, std::move(on_ready)});
}

// The counter is not read back here, so it stays ready and cuts short WaitUntil as well as Run.
void PtyServer::Stop() { Checked(eventfd_write(stop_.get(), 1), "eventfd"); }

void PtyServer::Run() {
  // The master is polled before the events, so a new host's first bytes never overtake its arrival.
  enum { kMaster, kSlaveEvents, kStop, kFirstWatcher };
  std::vector<pollfd> polled = {
      {master_.get(), POLLIN}, {slave_events_.get(), POLLIN}, {stop_.get(), POLLIN}};
  for (const Watcher& watcher : watchers_) polled.push_back({watcher.fd, POLLIN});

  while (true) {
    const int result = poll(polled.data(), polled.size(), -1);
    if (result < 0 && errno == EINTR) continue;
    Checked(result, "poll");
    if (polled[kStop].revents != 0) return;
    for (std::size_t i = 0; i < watchers_.size(); ++i) {
      pollfd& watched = polled[kFirstWatcher + i];
      // poll skips negative descriptors, so a finished watcher keeps its slot and the indices
      // still match.
      if (watched.revents != 0 && !watchers_[i].on_ready()) watched.fd = -1;
    }
    if (polled[kSlaveEvents].revents != 0) FollowHost();
    if (polled[kMaster].revents != 0) Serve();
  }
}

// What a host sent before it left still counts, so its command is abandoned only when the next
// one arrives.
void PtyServer::FollowHost() {
  inotify_event event{};
  while (read(slave_events_.get(), &event, sizeof event) > 0) {
    if ((event.mask & IN_CLOSE) != 0) {
      host_left_ = true;
    } else if (std::exchange(host_left_, false)) {
      programmer_.Resynchronize();
      // Throws away the replies that the previous host left unread.
      tcflush(slave_.get(), TCIFLUSH);
    }
  }
  // A host that was killed has not given up its exclusive use of the port.
  if (host_left_) ioctl(slave_.get(), TIOCNXCL);
}

void PtyServer::Serve() {
  std::array<std::uint8_t, 4096> input;
  const ssize_t count = read(master_.get(), input.data(), input.size());
  if (count <= 0) return;

  const nanoseconds byte_time = ByteTime(options_.paced_rate);
  // After a quiet spell the clock starts from now; within a burst it goes on from the last byte.
  heard_until_ = std::max(heard_until_, steady_clock::now());
  Bytes output;
  for (const std::uint8_t byte : std::span(input).first(count)) {
    heard_until_ += byte_time;
    for (const std::uint8_t reply : programmer_.Feed(byte)) {
      // A reply starts once its byte is heard and the previous reply is out: at 1 ms a byte, a
      // two-byte reply to a byte heard at 1 ms ends at 3 ms.
      replied_until_ = std::max(replied_until_, heard_until_) + byte_time;
      output.push_back(reply);
    }
  }
  if (options_.on_log) {
    const std::vector<std::string> log = programmer_.TakeLog();
    if (!log.empty()) options_.on_log(log);
  }
  if (output.empty()) return;
  WaitUntil(replied_until_);
  // As on a real line, replies are lost when the host does not read them.
  if (write(master_.get(), output.data(), output.size()) < 0 && errno != EAGAIN) {
    Checked(-1, "write");
  }
}

void PtyServer::WaitUntil(Time time) const {
  const nanoseconds left = time - steady_clock::now();
  if (left <= nanoseconds::zero()) return;
  // A timespec takes whole seconds apart from the rest: 2.5 s becomes 2 and 500000000.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(left);
  const timespec length{seconds.count(), (left - seconds).count()};
  pollfd stop{stop_.get(), POLLIN};
  ppoll(&stop, 1, &length, nullptr);
}

}  // namespace korvane::sim
