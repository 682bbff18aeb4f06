/*
 * Shows help topics through the desktop's help service, and opens documents, with a message when
 * that fails.
 */
#include "core/Help.h"

namespace parvenzo {
namespace {

// The tests look anywhere in the path and the first match decides; a path that matches none gets
// the browser message.
QString LaunchFailureText(const QString& path) {
  if (path.contains(".pdf")) return "Unable to launch PDF viewer. Please install Acrobat reader.";
  if (path.contains(".xls") || path.contains(".XLS")) return "Unable to launch Microsoft Excel.";
  if (path.contains(".rtf")) return "Unable to launch Word Processor.";
  return "Unable to launch Web Browser.";
}

}  // namespace

QString HelpAddress(const QString& topic) {
  return HelpAddressPrefix + topic + ".html";
}

void ShowHelp(State& state, const QString& topic) {
  QString path = topic.toLower();
  const QString fileName = path.mid(path.lastIndexOf(u'/') + 1);
  // "TZMR:Guide/Setup.html" is lowered, cut to "setup.html" and shown as "parvenzo/setup.html".
  // Any other topic goes through in lower case, as does an address that ends in a slash, since it
  // has no file name.
  if (path.size() >= 6 && path.startsWith("tzmr:") && fileName.size() > 1) {
    path = "parvenzo/" + fileName;
  }
  state.Desk.Help.ShowTopic(state.HelpFile, path);
}

void ShowHelp(State& state, int contextId) {
  state.Desk.Help.ShowContext(state.HelpFile, contextId, nullptr);
}

void ShowHelpContext(State& state, int contextId) {
  ShowHelp(state, contextId);
  state.Desk.Help.ShowContext(state.HelpFile, contextId, state.CurrentPageHwnd);
}

void OpenDocumentFile(const Desktop& desktop, const QString& path) {
  if (!desktop.System.OpenDocument(path)) desktop.Messages.Show({LaunchFailureText(path)});
}

}  // namespace parvenzo
