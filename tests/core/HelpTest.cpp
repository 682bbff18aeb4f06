#include "core/Help.h"
#include "support/TestHost.h"

namespace parvenzo {
namespace {

using HelpTest = CoreTest;

TEST_F(HelpTest, TurnsHostAddressesIntoTopicPaths) {
  // Upper case must not keep an address from being recognised, and paths come out in lower case.
  // An address of another form keeps its scheme.
  const std::pair<QString, const char*> cases[] = {
      {HelpAddress("Info").toUpper(), "parvenzo/info.html"},
      {"tzmr://Folder/", "tzmr://folder/"},
      {"Other/Page.html", "other/page.html"}};
  for (const auto& [topic, path] : cases) {
    ShowHelp(App, topic);
    EXPECT_EQ(Desk.Help.Calls.last(), path);
  }
}

TEST_F(HelpTest, NamesTheProgramThatADocumentLacks) {
  Desk.System.CanOpen = false;
  const std::pair<const char*, const char*> cases[] = {
      {"a.pdf", "Unable to launch PDF viewer. Please install Acrobat reader."},
      {"a.XLS", "Unable to launch Microsoft Excel."},
      {"a.rtf", "Unable to launch Word Processor."},
      {"a.Pdf", "Unable to launch Web Browser."}};
  for (const auto& [path, text] : cases) {
    OpenDocumentFile(App.Desk, path);
    EXPECT_EQ(Desk.Messages.Shown.last(), Message{text});
  }
}

}  // namespace
}  // namespace parvenzo
