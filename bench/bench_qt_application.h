#pragma once
// The one QApplication of a Qt benchmark program, on the offscreen platform.
#include <QApplication>

namespace bench {

inline void StartApplication() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_qt";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt tears down its own globals at exit first.
  if (!QCoreApplication::instance()) new QApplication(argc, argv);
}

}  // namespace bench
