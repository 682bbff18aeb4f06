#include <gmock/gmock.h>

#include <QApplication>
#include <QTemporaryDir>

#include <csignal>

/// Fontconfig keeps its configuration for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}

int main(int argc, char* argv[]) {
  // No test needs a display, or may touch the developer's own settings, data or printers.
  const QTemporaryDir home;
  for (const char* folder : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
    qputenv(folder, home.path().toLocal8Bit());
  }
  qputenv("CUPS_SERVER", home.filePath("cups.sock").toLocal8Bit());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QPA_PLATFORMTHEME", "");
  qputenv("LC_ALL", "C.UTF-8");
  std::signal(SIGXFSZ, SIG_IGN);

  testing::InitGoogleMock(&argc, argv);
  const QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
