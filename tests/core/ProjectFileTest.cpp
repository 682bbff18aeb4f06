/*
 * Tests the project file on a real temporary folder: its byte layout, its refusals, its locking
 * and how a save replaces it. The fixture's Load makes the company file and then loads the project
 * beside it, creating an empty one if there is none; the file stays locked until SaveAndClose.
 * Several tests therefore load and save in turn, and then look at the bytes, permissions or
 * messages. Some steps need the superuser and are left out for others.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <atomic>
#include <map>
#include <thread>

#include "core/ProjectFile.h"
#include "core/ProjectLayout.h"
#include "support/Files.h"
#include "support/Values.h"

namespace parvenzo {
namespace {

// Reads a little-endian value at any offset, aligned or not. The caller must make sure that the
// bytes reach far enough.
template <typename T>
T At(const QByteArray& bytes, int offset) {
  return qFromLittleEndian<T>(bytes.data() + offset);
}

/// Permissions do not bind the superuser, who is therefore nobody while this lives.
struct OrdinaryUser {
  // The saved user id stays 0, which is what lets the destructor switch back. For anyone but the
  // superuser nothing changes.
  OrdinaryUser() { EXPECT_TRUE(User != 0 || setresuid(65'534, 65'534, 0) == 0); }
  ~OrdinaryUser() { EXPECT_EQ(setresuid(User, User, User), 0); }

  // Set before the constructor's body runs, so it holds the user from before the switch.
  const uid_t User = getuid();
};

class ProjectFileTest : public testing::Test {
 protected:
  /// The reason for a refusal, or "".
  QString Load(const QString& company = "Acme.tmc") {
    // The company file need only exist; its content plays no part here.
    WriteFile(Folder.filePath(company), "");
    const Status status = File.LoadProjectFile(Folder.filePath(company), Data);
    // The project must be open exactly when loading succeeded, so each test that loads checks this
    // too.
    EXPECT_EQ(File.ProjectFileOpen(), bool(status));
    return status ? "" : status.Error().Reason;
  }

  QByteArray SaveNewProject() {
    EXPECT_EQ(Load(), "");
    EXPECT_TRUE(File.SaveAndClose(Data));
    return ReadFile(Path);
  }

  QTemporaryDir Folder;
  QString Path = Folder.filePath("Acme.pvz");
  ProjectFile File;
  ProjectData Data;
};

TEST_F(ProjectFileTest, WritesEveryFieldAtItsPlaceAndReadsItBack) {
  ASSERT_EQ(Load(), "");
  EXPECT_EQ(ReadFile(Path).size(), 0);
  // The values sit mostly in the first or last entries of their tables, so a wrong record size or
  // table length moves at least one of them off its expected offset.
  Data.Project.AdjustedBeginningBalance = -5;
  Data.Project.ReceiptsInitialized = true;
  Data.Project.AdjustmentsGridRow = 9;
  Data.Project.WeekEndDates[6] = Day("1900-01-01");
  Data.Project.PayableAdjustments[6] = 77;
  Data.Expenses[1] = {"€ é 日 😀", Wednesday, FrequencyCode::Annually, 11};
  Data.ReceiptItems[0].Amount = 12;
  Data.AdjustmentItems[300].Amount = 13;
  Data.HostAccounts[1] = {"S", "L", "N", "F", AccountKind::Expense, true, 2, 14, true};
  Data.OpenBills[300] = {"V", Wednesday, 15, "12345678901234567890", Saturday, true};
  ASSERT_TRUE(File.SaveAndClose(Data));

  const QByteArray bytes = ReadFile(Path);
  // Stops the test on a wrong size, since the offsets below would otherwise read past the end.
  ASSERT_EQ(bytes.size(), 140'437);
  EXPECT_EQ(bytes.mid(2, 100), QByteArray("Acme.tmc").leftJustified(100));
  EXPECT_EQ(bytes.mid(272, 264), QByteArray(264, '\0'));
  // Text is stored in Windows code page 1252, padded with spaces. A character it lacks becomes one
  // question mark, even the emoji, which takes two UTF-16 units.
  EXPECT_EQ(bytes.mid(536, 50), QByteArray("\x80 \xE9 ? ?").leftJustified(50));
  EXPECT_EQ(bytes.mid(57'258 + 62, 32), "N" + QByteArray(30, ' ') + "F");
  // The field holds 16 characters, and the rest of the longer text is cut off.
  EXPECT_EQ(bytes.mid(140'358 + 53, 16), "1234567890123456");
  // Expense records are 64 bytes long from offset 472, so entry 1 starts at 536 with its frequency
  // 58 bytes in. True is stored as -1.
  for (const auto& [offset, value] : std::map<int, int>{{0, 4},
                                                        {112, -1},
                                                        {114, 1},
                                                        {122, 9},
                                                        {536 + 58, 8},
                                                        {57'258 + 186, 16},
                                                        {57'258 + 190, 2},
                                                        {140'435, -1}}) {
    EXPECT_EQ(At<qint16>(bytes, offset), value) << offset;
  }
  for (const auto& [offset, value] : std::map<int, int>{{106, -5},
                                                        {268, 77},
                                                        {536 + 60, 11},
                                                        {19'736 + 58, 12},
                                                        {57'056, 13},
                                                        {57'258 + 192, 14},
                                                        {140'358 + 49, 15}}) {
    EXPECT_EQ(At<qint32>(bytes, offset), value) << offset;
  }
  // Dates are stored as days since 30 December 1899, so 1 January 1900 is 2. An unset date is
  // stored as 0.
  for (const auto& [offset, value] :
       std::map<int, double>{{124, 0}, {180, 2}, {536 + 50, 46'372}, {140'358 + 69, 46'375}}) {
    EXPECT_EQ(At<double>(bytes, offset), value) << offset;
  }

  Data = {};
  ASSERT_EQ(Load(), "");
  EXPECT_EQ(Data.Expenses[1].Description.Text(), "€ é ? ?");
  // Packing the loaded data must give the same bytes, which also covers the fields that are not
  // looked at one by one.
  EXPECT_EQ(PackProject(Data), bytes);
}

TEST_F(ProjectFileTest, RefusesAFileItCannotUseAndLeavesItAlone) {
  const QByteArray whole = SaveNewProject();
  const QString damaged = "The Parvenzo file " + Path +
                          " is damaged and cannot be loaded. Restore it from a backup, or remove "
                          "it to start a new projection.";
  const QString newer =
      "This Parvenzo file was created with a newer version of Parvenzo and cannot be loaded.";
  // The version is judged before the size: ten bytes that begin with another version get the
  // version's message. One byte is too short to hold the two-byte version and counts as damage.
  const std::pair<QByteArray, QString> cases[] = {{whole.chopped(1), damaged},
                                                  {whole.left(1), damaged},
                                                  {"\5" + whole.mid(1), newer},
                                                  {"\3" + whole.mid(1, 9), newer}};
  for (const auto& [bytes, reason] : cases) {
    WriteFile(Path, bytes);
    EXPECT_EQ(Load(), reason);
    // A refusal must not change a single byte, so that the file can still be rescued.
    EXPECT_EQ(ReadFile(Path), bytes);
  }

  WriteFile(Path, whole);
  QFile::setPermissions(Path, QFile::ReadOwner);
  EXPECT_EQ(Load(), "The Parvenzo file " + Path +
                        " is a Read-only file. To use the Parvenzo, deselect Read-only in the "
                        "Windows properties for the file.");
}

TEST_F(ProjectFileTest, BelongsToOneCompanyFileName) {
  const QByteArray bytes = SaveNewProject();
  WriteFile(Folder.filePath("acme.pvz"), bytes);
  // Neither the case of the name nor the company file's ending matters, only the name before it.
  EXPECT_EQ(Load("acme.tmx"), "");
  WriteFile(Folder.filePath("Acme2.pvz"), bytes);
  EXPECT_EQ(Load("Acme2.tmc"),
            "Tallymoor cannot load the Parvenzo data because the file was renamed and it is no "
            "longer compatible with this Tallymoor company file. Rename the Parvenzo file to its "
            "original name, Acme.pvz.");
}

TEST_F(ProjectFileTest, KnowsItsCompanyByANameThatTheFieldCannotHold) {
  // The first name is 248 characters long, more than the 100-byte field holds, and the second has
  // letters outside the code page. Both must still be known again. One more character is refused.
  for (const QString& name : {QString(244, u'a') + ".tmc", QString("Фирма.tmc")}) {
    ASSERT_EQ(Load(name), "");
    ASSERT_TRUE(File.SaveAndClose(Data));
    EXPECT_EQ(Load(name), "");
  }
  EXPECT_THAT(Load(QString(245, u'a') + ".tmc"), HasText("name is too long"));
}

TEST_F(ProjectFileTest, IsHeldByOneUserUntilItIsSaved) {
  ProjectFile first;
  ASSERT_TRUE(first.LoadProjectFile(Folder.filePath("Acme.tmc"), Data));
  EXPECT_EQ(Load(), "The Parvenzo is in use by another user of the company file.");
  ASSERT_TRUE(first.SaveAndClose(Data));
  EXPECT_EQ(Load(), "");
  // File holds the lock since the Load above, so now the first one is turned away.
  EXPECT_FALSE(first.LoadProjectFile(Folder.filePath("Acme.tmc"), Data));
}

TEST_F(ProjectFileTest, LosesNoSaveWhenUsersRaceForTheLock) {
  // Each adds a byte. One who locked a file that had just been replaced would undo another's.
  std::atomic<int> saves = 0;
  const auto keepSaving = [&] {
    while (saves < 200) {
      LockedFile file;
      // Whoever does not get the lock simply tries again.
      if (file.Open(Path) != LockedFile::Outcome::Locked) continue;
      EXPECT_TRUE(file.ReplaceAndClose(*file.Read(1000) + 'x'));
      ++saves;
    }
  };
  {
    // The threads are joined at the end of this block, before the size is read.
    std::vector<std::jthread> users;
    while (users.size() < 6) users.emplace_back(keepSaving);
  }
  // Compared with the counter and not with 200, because threads already past the check can each
  // add one more save.
  EXPECT_EQ(ReadFile(Path).size(), saves);
}

TEST_F(ProjectFileTest, RefusesAFileThatTheUserCannotReadOrCouldNotSave) {
  SaveNewProject();
  const auto loadWith = [this](mode_t file, mode_t folder) {
    chmod(qPrintable(Path), file);
    chmod(qPrintable(Folder.path()), folder);
    // The temporary OrdinaryUser lives to the end of the full expression, so the load runs under
    // the other user id and the lines after it do not.
    const Status loaded = (OrdinaryUser(), File.LoadProjectFile(Folder.filePath("Acme.tmc"), Data));
    // Gives the folder back to its owner, so that the next case and the final removal can work in
    // it.
    chmod(qPrintable(Folder.path()), 0700);
    return loaded ? "" : loaded.Error().Reason;
  };
  EXPECT_THAT(loadWith(0222, 0777), HasText("is damaged"));
  // The file itself is writable here. Saving puts a new file in its place, which needs write
  // access to the folder, so this must be found out at loading.
  EXPECT_THAT(loadWith(0666, 0555), HasText("Read-only"));
  if (getuid() != 0) return;  // Only the superuser can be two users in turn.
  // With the sticky bit, only the owner of a file or of the folder may replace it, although
  // everyone can write there.
  EXPECT_THAT(loadWith(0666, 01777), HasText("belongs to another user"));
}

TEST_F(ProjectFileTest, StaysWholeWhenASaveIsCutOff) {
  const QByteArray before = SaveNewProject();
  ASSERT_EQ(Load(), "");
  Data.Project.AdjustBalance = 1;
  // The limit set by FullDisk holds for this expression alone, so the checks below can write
  // again.
  const Status saved = (FullDisk(), File.SaveAndClose(Data));
  ASSERT_FALSE(saved);
  EXPECT_THAT(saved.Error().Reason, HasText("File too large"));
  EXPECT_EQ(ReadFile(Path), before);
  // Only the company file and the project may be left. Hidden files are counted as well, to catch
  // a temporary file that was not removed.
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
  // The failed save must also have given up the lock.
  EXPECT_EQ(Load(), "");
}

TEST_F(ProjectFileTest, KeepsItsPermissionsAndAnyLinkToIt) {
  const QString target = Folder.filePath("elsewhere");
  WriteFile(target, "");
  // Group write access is unlike what a newly made file commonly gets, so permissions that were
  // not carried over show up.
  QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup);
  const QFile::Permissions permissions = QFile::permissions(target);
  QFile::link(target, Path);
  SaveNewProject();
  // Reading the target by its own name shows that the save followed the link and did not put a
  // file in its place.
  EXPECT_EQ(ReadFile(target).size(), ProjectFileSize);
  EXPECT_EQ(QFile::permissions(target), permissions);
}

TEST_F(ProjectFileTest, KeepsEveryoneOnItsAccessListWhoeverSavesIt) {
  const auto accessList = [this] { return OutputOf("getfacl", {"-cn", Path}).simplified(); };
  SaveNewProject();
  // Must come before setfacl: on a file with an access list, chmod would change the mask.
  chmod(qPrintable(Path), 0600);
  if (QProcess::execute("setfacl", {"-m", "user:65534:rw", Path}) != 0) {
    GTEST_SKIP() << "The temporary folder has no access lists.";
  }
  SaveNewProject();
  EXPECT_EQ(accessList(), "user::rw- user:65534:rw- group::--- mask::rw- other::---");

  if (getuid() != 0) return;
  // The ordinary user has to create the replacement file in this folder.
  chmod(qPrintable(Folder.path()), 0777);
  ASSERT_EQ(Load(), "");
  ASSERT_TRUE((OrdinaryUser(), File.SaveAndClose(Data)));
  // The new file belongs to the user who saved it, so the former owner, user 0, must get an entry
  // of their own to keep access.
  EXPECT_EQ(accessList(), "user::rw- user:0:rw- user:65534:rw- group::--- mask::rw- other::---");
}

TEST_F(ProjectFileTest, ReadsImpossibleValuesAsNothing) {
  QByteArray bytes = SaveNewProject();
  // Each number lies outside its field's range: grid rows end at 300, and the highest frequency is
  // 8.
  qToLittleEndian<qint16>(6, bytes.data() + 110);
  qToLittleEndian<qint16>(301, bytes.data() + 116);
  qToLittleEndian<qint16>(9, bytes.data() + 472 + 58);
  qToLittleEndian<qint16>(-1, bytes.data() + 57'060 + 190);
  // NaN, infinity and one day beyond each end of the date range must give no date. The two end
  // days themselves are 1 January 100 and 31 December 9999. The last value has a time of day,
  // which is dropped.
  const double days[] = {qQNaN(), qInf(), -657'435, 2'958'466, -657'434, 2'958'465, 46'372.75};
  for (int week = 0; week < 7; ++week) qToLittleEndian(days[week], bytes.data() + 132 + 8 * week);
  WriteFile(Path, bytes);

  ASSERT_EQ(Load(), "");
  EXPECT_EQ(Data.Project.ProjectionMethod, ReceiptsMethod::Manual);
  EXPECT_EQ(Data.Project.ReceiptsGridRow, 0);
  EXPECT_EQ(Data.Expenses[0].Frequency, FrequencyCode::OneTime);
  EXPECT_EQ(Data.HostAccounts[0].Sublevel, 0);
  EXPECT_THAT(Data.Project.WeekEndDates,
              testing::ElementsAre(QDate(), QDate(), QDate(), QDate(), QDate(100, 1, 1),
                                   QDate(9999, 12, 31), Wednesday));
}

}  // namespace
}  // namespace parvenzo
