#pragma once

#include <QMap>
#include <QTemporaryDir>

#include "core/State.h"
#include "host/Company.h"
#include "support/TestDesktop.h"

namespace parvenzo {

/// A host without a browser. Its real request processor serves a small company in a temporary
/// folder, and a test can put itself in the way of any request.
class TestHost : public Host {
 public:
  TestHost();

  QString ProgramFolder() const override { return {}; }
  QString LocationURL() const override { return {}; }
  void NavigateTo(const QString& /*address*/) override {}
  Result<std::unique_ptr<HostRequestProcessor>> CreateRequestProcessor() override;

  QString ProjectPath() const { return Folder.filePath("Acme.pvz"); }
  ProjectData SavedProject() const;
  /// Writes a project data file for the company, as `edit` leaves a new project.
  void SaveProject(const std::function<void(ProjectData&)>& edit) const;

  /// Answers every request of that name, such as "BillQuery", in the processor's place.
  void Answer(const QByteArray& request, const Result<QByteArray>& response);
  void AnswerWithError(const QByteArray& request, const QByteArray& message);

  QTemporaryDir Folder;
  /// Checking 1,000, Savings 500 and undeposited funds 40; receipts into Checking of 100, 200, ...
  /// 600 in the six weeks before `Wednesday`; and bills of 70 (overdue), 30 and 200.
  tallymoor::Company Books;
  QMap<QByteArray, std::function<Result<QByteArray>()>> Interceptors;
  std::optional<Failure> ConnectionFailure;
  QByteArrayList Requests;
  bool InSession = false;
};

/// A response whose one status element holds `content`.
QByteArray Response(const QByteArray& request, const QByteArray& content,
                    const QByteArray& severity = "Info", const QByteArray& message = "Fine");

/// For tests that work on the state directly.
class CoreTest : public testing::Test {
 protected:
  bool Start();

  TestDesktop Desk;
  TestHost Tallymoor;
  State App{Tallymoor, Desk.Services()};
};

}  // namespace parvenzo
