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
  if (!company) {
    std::fprintf(stderr, "parvenzo: %s\n", qPrintable(company.Error().Reason));
    return 1;
  }

  // A write beyond the user's file size limit shall fail, and be reported, like any other.
  std::signal(SIGXFSZ, SIG_IGN);
  const QApplication application(argc, argv);
  tallymoor::RunTallymoor(*company);
  return 0;
}
