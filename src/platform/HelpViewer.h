#pragma once

#include <QObject>
#include <QString>

#include "platform/Interface.h"

namespace parvenzo {

/// Shows topics of the host's help files. What a missing topic shows is the viewer's matter.
class HelpViewer : public Interface {
 public:
  virtual void ShowTopic(const QString& helpFile, const QString& topic) = 0;

  /// `owner` is the widget that the help is about, or null.
  virtual void ShowContext(const QString& helpFile, int contextId, QObject* owner) = 0;

  virtual void CloseAll() = 0;
};

}  // namespace parvenzo
