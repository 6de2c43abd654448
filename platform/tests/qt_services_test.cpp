// The Qt services as built, without running their modal loops.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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
