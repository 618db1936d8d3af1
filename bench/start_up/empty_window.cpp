// The least that a Qt program with a main window can be. The window is as large as ours.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QMainWindow window;
  window.resize(600, 450);
  window.show();
  return QApplication::exec();
}
