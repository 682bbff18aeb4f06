#pragma once

#include <QString>

#include <optional>

#include "platform/Interface.h"

namespace parvenzo {

enum class MessageIcon { None, Exclamation, Information };

/// The content of a message box. The text is plain: it is never read as markup.
struct Message {
  QString Text;
  QString Title = "Parvenzo";
  MessageIcon Icon = MessageIcon::None;

  bool operator==(const Message&) const = default;
};

struct SaveRequest {
  QString Title;
  /// The name, path or pattern that the dialog opens with.
  QString FileName;
  QString FilterDescription;
  /// Without its dot. Files that have it, in either case, are listed; a name without any gets it.
  QString DefaultExtension;
};

/// The desktop's standard dialogs. Each blocks until the user has answered.
class Dialogs : public Interface {
 public:
  virtual void Beep() = 0;
  virtual void Show(const Message& message) = 0;

  /// A Yes/No question whose default is No.
  virtual bool Ask(const Message& question) = 0;

  /// The full path chosen, in a folder that exists, and after the user agreed to overwrite an
  /// existing file; nothing on Cancel.
  virtual std::optional<QString> AskSaveFileName(const SaveRequest& request) = 0;
};

}  // namespace parvenzo
