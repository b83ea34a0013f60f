#pragma once
// The Qt application the bench_qt_* programs run the real host in,
// offscreen, made once.
#include <QApplication>

namespace bench {

inline void StartOffscreenApplication() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "tarvolink_bench";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt tears down its own globals at exit first.
  if (!QCoreApplication::instance()) new QApplication(argc, argv);
}

}  // namespace bench
