// Preloaded into a Qt program, this ends it as soon as it is usable: its window has been painted,
// and it waits for the user. It prints the steady clock's time in ms, and the peak memory in KiB.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// getrusage() would count the process that started this one too.
long PeakKibibytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") {
  }
  long peak = 0;
  status >> peak;
  return peak;
}

class ReadyProbe final : public QObject {
 public:
  ReadyProbe() : QObject(qApp) {
    qApp->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &ReadyProbe::ReportIfPainted);
  }

 protected:
  bool eventFilter(QObject* /*receiver*/, QEvent* event) override {
    painted_ = painted_ || event->type() == QEvent::Paint;
    return false;
  }

 private:
  void ReportIfPainted() {
    if (QApplication::activeModalWidget() != nullptr) std::_Exit(EXIT_FAILURE);  // an error box
    if (!painted_) return;
    QAbstractEventDispatcher::instance()->disconnect(this);
    QApplication::sendPostedEvents();  // the repaints that are still due
    const std::chrono::duration<double, std::milli> now =
        std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%.3f %ld\n", now.count(), PeakKibibytes());
    QApplication::exit();
  }

  bool painted_ = false;
};

void InstallProbe() { new ReadyProbe; }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
