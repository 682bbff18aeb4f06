#include "desktop/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QStandardPaths>

namespace parvenzo {
namespace {

QMessageBox::Icon IconOf(MessageIcon icon) {
  if (icon == MessageIcon::Exclamation) return QMessageBox::Warning;
  return icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon;
}

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

int RunModally(QDialog& dialog) {
  dialog.setWindowModality(Qt::WindowModal);
  // A question may come up under the hourglass, but it is the user's turn now.
  const bool waiting = QGuiApplication::overrideCursor() != nullptr;
  if (waiting) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  const int answer = dialog.exec();
  if (waiting) QGuiApplication::restoreOverrideCursor();
  return answer;
}

}  // namespace

QWidget* QtDialogs::Owner() const {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : MainWindow.data();
}

void QtDialogs::Beep() {
  QApplication::beep();
}

int QtDialogs::RunMessageBox(const Message& message, QMessageBox::StandardButtons buttons,
                             QMessageBox::StandardButton defaultButton) const {
  QMessageBox box(IconOf(message.Icon), message.Title, {}, buttons, Owner());
  box.setTextFormat(Qt::PlainText);
  box.setText(QString(message.Text).replace("\r\n", "\n").replace(u'\r', u'\n'));
  box.setDefaultButton(defaultButton);
  return RunModally(box);
}

void QtDialogs::Show(const Message& message) {
  if (!Silent) RunMessageBox(message, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtDialogs::Ask(const Message& question) {
  return RunMessageBox(question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
         QMessageBox::Yes;
}

std::optional<QString> QtDialogs::AskSaveFileName(const SaveRequest& request) {
  const QString extension = request.DefaultExtension;
  QFileDialog dialog(Owner(), request.Title, DocumentsFolder());
  // A desktop's own dialog may ask about replacing a file before the extension is added, and may
  // not let itself be closed when the program is told to end.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(extension);
  dialog.setNameFilter(
      QString("%1 (*.%2 *.%3)")
          .arg(request.FilterDescription, extension.toUpper(), extension.toLower()));
  dialog.selectFile(request.FileName);
  while (RunModally(dialog) == QDialog::Accepted) {
    const QFileInfo file(dialog.selectedFiles().value(0));
    // The pattern that the dialog opens with is no name to save under.
    if (file.fileName().startsWith("*.")) continue;
    if (file.dir().exists()) return file.filePath();
    Show({"The folder " + file.path() + " does not exist.", request.Title,
          MessageIcon::Exclamation});
  }
  return std::nullopt;
}

}  // namespace parvenzo
