#pragma once

#include <QMap>
#include <QTextBrowser>

#include <memory>

#include "platform/HelpViewer.h"

namespace parvenzo {

/// The topics that the viewer shows. It takes them for the content of every help file.
struct HelpLibrary {
  /// The folder, usually of resources, below which a topic's path leads to its HTML file.
  QString Folder;
  QMap<int, QString> TopicOfContext;
};

/// One window for all help. It belongs to no other window, so that no modal one blocks it.
class HelpWindow : public HelpViewer {
 public:
  explicit HelpWindow(HelpLibrary library) : Library(std::move(library)) {}

  void ShowTopic(const QString& helpFile, const QString& topic) override;
  void ShowContext(const QString& helpFile, int contextId, QObject* owner) override;
  void CloseAll() override { Browser.reset(); }

 private:
  const HelpLibrary Library;
  std::unique_ptr<QTextBrowser> Browser;
};

}  // namespace parvenzo
