#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// Qt and fontconfig keep caches for the life of the process that LeakSanitizer
// would report as leaks; screen tests check behaviour, not the toolkit's heap.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
