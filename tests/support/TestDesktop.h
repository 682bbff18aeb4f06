#pragma once

#include <functional>

#include "desktop/GnumericProgram.h"
#include "desktop/QtEnvironment.h"
#include "desktop/SystemPrinters.h"
#include "platform/Desktop.h"
#include "support/Values.h"

namespace parvenzo {

/// The real environment, but with a fixed clock and region, and without starting other programs.
struct FixedEnvironment : QtEnvironment {
  QDateTime Now() const override { return {Today, QTime(14, 5)}; }
  QLocale Locale() const override { return Region; }
  bool OpenDocument(const QString& path) override {
    Opened << path;
    return CanOpen;
  }

  QDate Today = Wednesday;
  QLocale Region{"en_US"};
  bool CanOpen = true;
  QStringList Opened;
};

/// Records what the user is told, and answers with what the test has preset.
struct PresetDialogs : Dialogs {
  void Beep() override { ++Beeps; }
  void Show(const Message& message) override { Shown << message; }
  bool Ask(const Message& question) override {
    Asked << question;
    return Answer;
  }
  std::optional<QString> AskSaveFileName(const SaveRequest& request) override {
    SaveRequests << request;
    return FileNames.isEmpty() ? std::nullopt : std::optional(FileNames.takeFirst());
  }

  int Beeps = 0;
  QList<Message> Shown;
  QList<Message> Asked;
  bool Answer = true;
  QList<SaveRequest> SaveRequests;
  /// When these run out, the user cancels.
  QStringList FileNames;
};

struct RecordedHelp : HelpViewer {
  void ShowTopic(const QString& /*helpFile*/, const QString& topic) override { Calls << topic; }
  void ShowContext(const QString& /*helpFile*/, int contextId, QObject* owner) override {
    Calls << QString::number(contextId) + (owner ? " for " + owner->objectName() : "");
  }
  void CloseAll() override { Calls << "close"; }

  QStringList Calls;
};

/// The real printers, or a preset list of them.
struct PresetPrinters : SystemPrinters {
  using SystemPrinters::SystemPrinters;
  QList<Printer> All() override {
    ++Enquiries;
    return Listed ? *Listed : SystemPrinters::All();
  }
  std::optional<Printer> FindPdfPrinter() override {
    if (Listed && !Listed->contains(PdfPrinter::Identity())) return std::nullopt;
    return SystemPrinters::FindPdfPrinter();
  }

  std::optional<QList<Printer>> Listed = QList{PdfPrinter::Identity()};
  /// How often the print server would have been asked for its printers.
  int Enquiries = 0;
};

/// The desktop of the tests. The PDF printer and the spreadsheet program are the real ones.
struct TestDesktop {
  TestDesktop() { Printers.SetCurrent(PdfPrinter::Identity()); }
  Desktop Services() { return {System, Messages, Help, Printers, Pdf, Spreadsheets}; }

  FixedEnvironment System;
  PresetDialogs Messages;
  RecordedHelp Help;
  PdfPrinter Pdf{Messages};
  PresetPrinters Printers{Pdf};
  GnumericProgram Spreadsheets;
};

}  // namespace parvenzo
