// A text box shown from its kept picture has the pixels a plain one has,
// after every change of what it shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <functional>

#include "platform/fonts.h"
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
