#include <QApplication>
#include <QFile>

#include <csignal>
#include <cstdio>

#include "host/SampleCompany.h"
#include "host/Tallymoor.h"

namespace {

constexpr char Usage[] =
    "Usage: parvenzo [COMPANY.tmc]\n"
    "\n"
    "Projects a company's cash for the current week and the six after it.\n"
    "Without a company file it opens a sample company.\n"
    "What you enter is kept beside the company file, as COMPANY.pvz.\n"
    "\n"
    "  -h, --help  show this text\n";

/// Qt would abort. Its other platforms, if one is asked for, find their own way to a screen.
bool LacksDisplay() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
         (platform.isEmpty() || platform.contains("xcb"));
}

}  // namespace

int main(int argc, char* argv[]) {
  // Everything that can be refused is looked at first, so that it needs no display.
  const QString argument = argc > 1 ? QFile::decodeName(argv[1]) : QString();
  if (argument == "--help" || argument == "-h") {
    std::fputs(Usage, stdout);
    return 0;
  }
  if (argc > 2 || argument.startsWith(u'-')) {
    std::fputs(Usage, stderr);
    return 2;
  }
  const parvenzo::Result<QString> path = argc > 1 ? argument : tallymoor::SampleCompanyPath();
  const auto company = path ? tallymoor::LoadCompany(*path) : path.Error();
  if (!company) return tallymoor::Conclude(company.Error());
  if (LacksDisplay()) {
    return tallymoor::Conclude(parvenzo::Failure{
        "Parvenzo needs a display, but neither DISPLAY nor WAYLAND_DISPLAY is set."});
  }

  // A write beyond the user's file size limit shall fail, and be reported, like any other.
  std::signal(SIGXFSZ, SIG_IGN);
  // Nor shall a write to a display that has gone end the process before it has saved.
  std::signal(SIGPIPE, SIG_IGN);
  const QApplication application(argc, argv);
  return tallymoor::Conclude(tallymoor::RunTallymoor(*company));
}
