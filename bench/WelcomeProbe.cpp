// The real program on the given company file, closed as soon as its welcome page is on screen.

#include "Probe.h"
#include "host/Tallymoor.h"

int main(int argc, char* argv[]) {
  const auto company = tallymoor::LoadCompany(argc > 1 ? argv[1] : "");
  if (!company) return 1;
  const QApplication application(argc, argv);
  const Probe probe("Welcome");
  return tallymoor::Conclude(tallymoor::RunTallymoor(*company));
}
