// Labels and text boxes shown from their kept pictures have the pixels plain
// ones have, after every change of what they show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <functional>

#include "platform/fonts.h"
#include "platform/kept_picture_label.h"
#include "platform/kept_picture_text_view.h"

namespace {

QString lines(const QString& word, int n) {
  QString t;
  for (int i = 1; i <= n; ++i) t += QStringLiteral("%1 %2: the joint's equations and their unknowns\n").arg(word).arg(i);
  return t;
}

QImage picture(QPlainTextEdit& box) { return box.grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

TEST(KeptPictureTextView, ShowsWhatAPlainTextBoxShowsAfterEachChange) {
  platform::KeptPictureTextView kept;
  QPlainTextEdit plain;
  for (QPlainTextEdit* box : {static_cast<QPlainTextEdit*>(&kept), &plain}) {
    box->setReadOnly(true);
    box->setPlainText(lines(QStringLiteral("Joint"), 80));
    box->resize(320, 200);
    box->show();
  }
  struct Step {
    const char* name;
    std::function<void(QPlainTextEdit&)> change;
  } steps[] = {
      {"first shown", [](QPlainTextEdit&) {}},
      {"shown again", [](QPlainTextEdit&) {}},
      {"scrolled down", [](QPlainTextEdit& b) { b.verticalScrollBar()->setValue(17); }},
      {"scrolled to the end", [](QPlainTextEdit& b) { b.verticalScrollBar()->setValue(b.verticalScrollBar()->maximum()); }},
      {"a new text", [](QPlainTextEdit& b) { b.setPlainText(lines(QStringLiteral("Member"), 40)); }},
      {"other words in the same lines", [](QPlainTextEdit& b) { b.setPlainText(lines(QStringLiteral("Forces"), 40)); }},
      {"a line added", [](QPlainTextEdit& b) { b.appendPlainText(QStringLiteral("One more line")); }},
      {"narrower", [](QPlainTextEdit& b) { b.resize(200, 200); }},
      {"another font", [](QPlainTextEdit& b) { b.setFont(platform::makeFont(QStringLiteral("Arial"), 12)); }},
      {"another background",
       [](QPlainTextEdit& b) {
         QPalette p = b.palette();
         p.setColor(QPalette::Base, QColor(255, 255, 225));
         b.setPalette(p);
       }},
      {"a word selected",
       [](QPlainTextEdit& b) {
         QTextCursor c = b.textCursor();
         c.setPosition(3);
         c.setPosition(9, QTextCursor::KeepAnchor);
         b.setTextCursor(c);
       }},
      {"the selection dropped",
       [](QPlainTextEdit& b) {
         QTextCursor c = b.textCursor();
         c.clearSelection();
         b.setTextCursor(c);
       }},
      {"disabled", [](QPlainTextEdit& b) { b.setEnabled(false); }},
  };
  for (const Step& step : steps) {
    step.change(kept);
    step.change(plain);
    // Painted on the screen first, then drawn again as a repaint would.
    QApplication::processEvents();
    const QImage want = picture(plain);
    EXPECT_EQ(picture(kept), want) << step.name;
    EXPECT_EQ(picture(kept), want) << step.name << ", drawn again";
  }
}

// The colours a label takes from its parent, the background it fills and the
// text's, are those of its picture too.
TEST(KeptPictureLabel, TakesItsParentsColours) {
  QWidget parent;
  QPalette yellow = parent.palette();
  yellow.setColor(QPalette::Window, QColor(255, 255, 192));
  yellow.setColor(QPalette::WindowText, QColor(128, 0, 0));
  parent.setPalette(yellow);
  parent.setAutoFillBackground(true);
  parent.resize(240, 60);
  platform::KeptPictureLabel kept(QStringLiteral("Step 1 - design a new circuit or edit it"), &parent);
  QLabel plain(QStringLiteral("Step 1 - design a new circuit or edit it"), &parent);
  for (QLabel* l : {static_cast<QLabel*>(&kept), &plain}) {
    l->setAutoFillBackground(true);
    l->setWordWrap(true);
    l->resize(120, 40);
  }
  plain.move(0, 0);
  kept.move(120, 0);
  parent.show();
  QApplication::processEvents();
  for (const char* when : {"first", "again"}) {
    const QImage all = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(all.copy(120, 0, 120, 40), all.copy(0, 0, 120, 40)) << when;
  }
}
