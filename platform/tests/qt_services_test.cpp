// The Qt services as built, without running their modal loops.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/folders.h"
#include "platform/qt_services.h"

using namespace platform;

TEST(QtMessageBox, IconsButtonsAndTitle) {
  struct Case {
    MessageIcon icon;
    MessageButtons buttons;
    QMessageBox::Icon qtIcon;
    QMessageBox::StandardButtons qtButtons;
  } cases[] = {
      {MessageIcon::None, MessageButtons::Ok, QMessageBox::NoIcon, QMessageBox::Ok},
      {MessageIcon::Critical, MessageButtons::Ok, QMessageBox::Critical, QMessageBox::Ok},
      {MessageIcon::Exclamation, MessageButtons::Ok, QMessageBox::Warning, QMessageBox::Ok},
      {MessageIcon::Information, MessageButtons::Ok, QMessageBox::Information, QMessageBox::Ok},
      {MessageIcon::Question, MessageButtons::YesNo, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
      {MessageIcon::None, MessageButtons::YesNoCancel, QMessageBox::NoIcon,
       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
  };
  for (const Case& c : cases) {
    auto box = createMessageBox("Warning: Invalid entry.", "Halvick", c.icon, c.buttons);
    EXPECT_EQ(box->icon(), c.qtIcon);
    EXPECT_EQ(box->standardButtons(), c.qtButtons);
    EXPECT_EQ(box->windowTitle(), "Halvick");
    EXPECT_EQ(box->text(), "Warning: Invalid entry.");
  }
  auto yesNo = createMessageBox("x", "Clear stack", MessageIcon::Exclamation, MessageButtons::YesNo);
  EXPECT_EQ(yesNo->standardButton(yesNo->defaultButton()), QMessageBox::Yes);
  auto noFirst = createMessageBox("x", "Clear stack", MessageIcon::Exclamation, MessageButtons::YesNoDefaultNo);
  EXPECT_EQ(noFirst->standardButtons(), QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(noFirst->standardButton(noFirst->defaultButton()), QMessageBox::No);
  QCoreApplication::setApplicationName("Zephran");
  EXPECT_EQ(createMessageBox("x", "", MessageIcon::None, MessageButtons::Ok)->windowTitle(), "Zephran");
  EXPECT_EQ(answerOf(QMessageBox::Yes), MessageAnswer::Yes);
  EXPECT_EQ(answerOf(QMessageBox::No), MessageAnswer::No);
  EXPECT_EQ(answerOf(QMessageBox::Cancel), MessageAnswer::Cancel);
}

TEST(QtMessageBox, EscAndTheCloseButtonAnswerOnlyWhereThereIsACancel) {
  struct Case {
    MessageButtons buttons;
    bool closesOnEsc;
    QMessageBox::StandardButton escAnswer;
  } cases[] = {
      {MessageButtons::Ok, true, QMessageBox::Ok},
      {MessageButtons::OkCancel, true, QMessageBox::Cancel},
      {MessageButtons::YesNoCancel, true, QMessageBox::Cancel},
      {MessageButtons::YesNo, false, QMessageBox::NoButton},
      {MessageButtons::YesNoDefaultNo, false, QMessageBox::NoButton},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.buttons));
    auto box = createMessageBox("The equations have changed.  Do you want to save the changes?", "Rennick",
                                MessageIcon::Information, c.buttons);
    box->show();
    QTest::keyClick(box.get(), Qt::Key_Escape);
    EXPECT_EQ(box->isVisible(), !c.closesOnEsc);
    if (c.closesOnEsc) {
      EXPECT_EQ(box->standardButton(box->clickedButton()), c.escAnswer);
      continue;
    }
    EXPECT_FALSE(box->close());
    EXPECT_TRUE(box->isVisible());
    box->button(QMessageBox::No)->click();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->standardButton(box->clickedButton()), QMessageBox::No);
  }
}

TEST(QtMessageBox, EscOnTheFocusedButtonOfAnAskedQuestionLeavesItOpen) {
  for (MessageButtons buttons : {MessageButtons::YesNo, MessageButtons::YesNoDefaultNo}) {
    SCOPED_TRACE(static_cast<int>(buttons));
    bool stillOpen = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      // The key goes where the user's key goes: the button that has the focus.
      QWidget* focused = box->focusWidget() ? box->focusWidget() : box->defaultButton();
      QTest::keyClick(focused, Qt::Key_Escape);
      QTest::keyClick(focused, Qt::Key_Escape);
      stillOpen = box->isVisible();
      box->button(QMessageBox::Yes)->click();
    });
    QtMessageBox service;
    EXPECT_EQ(service.show("Save?", "Rennick", MessageIcon::Question, buttons), MessageAnswer::Yes);
    EXPECT_TRUE(stillOpen);
  }
}

TEST(QtMessageBox, OpensCentredOverTheWindowThatAsked) {
  QWidget window;
  // Away from the middle of the screen, and far enough from its edges for the box to fit.
  window.setGeometry(20, 30, 360, 260);
  window.show();
  // Not activated: the window manager may not have given it focus yet.
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(dialogOwner(), &window);
  QPoint boxCentre;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    boxCentre = box->frameGeometry().center();
    box->button(QMessageBox::Yes)->click();
  });
  QtMessageBox service;
  EXPECT_EQ(service.show("Save?", "Rennick", MessageIcon::Question, MessageButtons::YesNo), MessageAnswer::Yes);
  EXPECT_LE((boxCentre - window.frameGeometry().center()).manhattanLength(), 40);
}

TEST(QtFileDialog, FiltersIndexFolderAndName) {
  QTemporaryDir dir;
  FileDialogRequest r;
  r.title = "Save As";
  r.filter = "All Files (*);;Halvick Files (*.dc)";
  r.filterIndex = 2;
  r.initialFolder = dir.path();
  r.fileName = "circuit.dc";
  r.defaultSuffix = "dc";
  auto d = createFileDialog(r, true);
  d->setOption(QFileDialog::DontUseNativeDialog);
  EXPECT_EQ(d->windowTitle(), "Save As");
  EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(d->nameFilters(), QStringList({"All Files (*)", "Halvick Files (*.dc)"}));
  EXPECT_EQ(d->selectedNameFilter(), "Halvick Files (*.dc)");
  EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
  EXPECT_EQ(d->defaultSuffix(), "dc");
  r.filterIndex = 7;  // out of range: the first
  auto open = createFileDialog(r, false);
  EXPECT_EQ(open->selectedNameFilter(), "All Files (*)");
  EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
}

TEST(QtFileDialog, AFolderThatIsGoneGivesTheDocumentsFolder) {
  // The last file used was on a stick that is no longer there.
  struct Case {
    const char* folder;
    const char* fileName;
  } cases[] = {
      {"/no/such/folder", ""},
      {"/no/such/folder", "/no/such/folder/x.dc"},
      {"", "/no/such/folder/x.dc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + " " + c.fileName);
    FileDialogRequest r;
    r.initialFolder = c.folder;
    r.fileName = c.fileName;
    auto d = createFileDialog(r, false);
    d->setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(QDir(d->directory()).canonicalPath().toStdString(), QDir(documentsFolder()).canonicalPath().toStdString());
  }
}

namespace {

// The entries of the folder that the dialog's list shows, once it knows their
// types (what the dialog learns of a file besides its name); empty when that
// takes longer than a student would wait.
QStringList listedWithTypes(QFileDialog& d, const QString& folder, const QStringList& wanted) {
  d.setDirectory(folder);
  auto* model = d.findChild<QFileSystemModel*>();
  if (!model) return {};
  const QModelIndex parent = model->index(folder);
  QStringList listed;
  const bool done = QTest::qWaitFor(
      [&] {
        listed.clear();
        for (int r = 0; r < model->rowCount(parent); ++r) {
          const QModelIndex i = model->index(r, 0, parent);
          if (!model->type(i).isEmpty()) listed << model->fileName(i);
        }
        for (const QString& w : wanted)
          if (!listed.contains(w)) return false;
        return true;
      },
      5000);
  return done ? listed : QStringList();
}

}  // namespace

TEST(QtFileDialog, ListsAFolderWithoutReadingItsFiles) {
  // Files whose names say nothing of their contents, beside a pipe.
  QTemporaryDir dir;
  for (const char* name : {"circuit.dc", "notes", "data.xyz"}) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0,0\n");
  }
  ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe.dc")).constData(), 0600), 0);
  const int watch = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(), IN_OPEN), 0);

  for (const bool save : {false, true}) {
    FileDialogRequest r;
    r.filter = "All Files (*);;Halvick Files (*.dc)";
    auto d = createFileDialog(r, save);
    d->setOption(QFileDialog::DontUseNativeDialog);
    d->show();
    EXPECT_EQ(listedWithTypes(*d, dir.path(), {"circuit.dc", "notes", "data.xyz"}).size(), 3) << save;
  }
  // Only the folder itself was opened, to list it.
  std::vector<std::string> opened;
  alignas(inotify_event) char buffer[8192];
  for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;)
    for (char* p = buffer; p < buffer + n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(p);
      if (!(e->mask & IN_ISDIR)) opened.push_back(e->len ? e->name : "?");
      p += sizeof(inotify_event) + e->len;
    }
  close(watch);
  EXPECT_EQ(opened, std::vector<std::string>{});
}

TEST(QtFileDialog, ListsProcAtOnce) {
  // Files there block a reader (kmsg) or never end.
  if (!QFileInfo::exists("/proc/self/status")) GTEST_SKIP() << "no /proc here";
  auto d = createFileDialog(FileDialogRequest{}, false);
  d->setOption(QFileDialog::DontUseNativeDialog);
  d->show();
  QElapsedTimer t;
  t.start();
  EXPECT_TRUE(listedWithTypes(*d, "/proc", {"self", "version", "kmsg"}).contains("version"));
  EXPECT_LT(t.elapsed(), 5000);
}

TEST(QtSettingsStore, ReadsDefaultsAndKeepsValuesPerApplication) {
  QTemporaryDir dir;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
  QtSettingsStore store;
  EXPECT_EQ(store.get("Halvick", "Recent Files", "RecentFile1", "none"), "none");
  store.set("Halvick", "Recent Files", "RecentFile1", "/home/a b/x.dc");
  EXPECT_EQ(store.get("Halvick", "Recent Files", "RecentFile1"), "/home/a b/x.dc");
  EXPECT_EQ(store.get("Quentor", "Recent Files", "RecentFile1", ""), "");
  // On disk, so the next start (or another running copy) sees it.
  QSettings s(QSettings::IniFormat, QSettings::UserScope, "TechMath", "Halvick");
  EXPECT_TRUE(s.fileName().startsWith(dir.path()));
  EXPECT_EQ(s.value("Recent Files/RecentFile1").toString(), "/home/a b/x.dc");
}

TEST(QtClipboard, OffersOnlyTheFormsGiven) {
  QtClipboard cb;
  ClipboardContent c;
  c.rtf = "{\\rtf1 x}";
  c.html = "<b>x</b>";
  ASSERT_TRUE(cb.put(c));
  const QMimeData* now = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now->data("text/rtf"), QByteArray("{\\rtf1 x}"));
  EXPECT_TRUE(now->hasHtml());
  EXPECT_FALSE(now->hasText());

  ClipboardContent p;
  p.plainText = "a  b\r\nc\rd\n";
  p.image = QImage(4, 3, QImage::Format_RGB32);
  p.image.fill(Qt::red);
  ASSERT_TRUE(cb.put(p));
  // Whatever line ends a program gives, other programs here get LF.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "a  b\nc\nd\n");
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(4, 3));
  EXPECT_TRUE(cb.clear());
}

TEST(QtServices, InstallPutsThemInForce) {
  const Services saved = services();
  installQtServices();
  EXPECT_NE(dynamic_cast<QtMessageBox*>(services().messageBox), nullptr);
  EXPECT_NE(dynamic_cast<QtSettingsStore*>(services().settings), nullptr);
  EXPECT_NE(dynamic_cast<QtClipboard*>(services().clipboard), nullptr);
  EXPECT_NE(services().random, nullptr);
  services() = saved;
}

