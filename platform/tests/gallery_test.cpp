// One window holding every control, as a program lays them out. With
// TM_SCREENSHOT_DIR set it is saved there as controls.png and
// controls@2x.png, to be looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/image_list.h"
#include "platform/palette.h"
#include "platform/slider.h"
#include "platform/status_bar.h"
#include "platform/tab_strip.h"
#include "platform/toolbar.h"
#include "platform/up_down.h"

using namespace platform;

namespace {

QPixmap toolPicture(QSize size, int i) {
  QPixmap p(size);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(Qt::black, 2));
  const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(6, 6, -6, -6);
  switch (i % 4) {
    case 0: g.drawLine(r.topLeft(), r.bottomRight()); break;
    case 1: g.drawEllipse(r); break;
    case 2: g.drawRect(r); break;
    default: g.drawPolyline(QPolygonF({r.bottomLeft(), r.center(), r.topRight()})); break;
  }
  return p;
}

void save(QWidget& w, const QString& name) {
  const QString dir = qEnvironmentVariable("TM_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  w.grab().save(QDir(dir).filePath(name + ".png"));
  QPixmap big(w.size() * 2);
  big.setDevicePixelRatio(2);
  big.fill(Qt::white);
  w.render(&big);
  big.save(QDir(dir).filePath(name + "@2x.png"));
}

}  // namespace

TEST(Gallery, EveryControlInOneWindow) {
  QWidget window;
  window.setWindowTitle("Controls");
  window.resize(760, 560);
  window.setFont(makeFont("MS Sans Serif", 8.25));

  ImageList images(&window, QSize(32, 32));
  for (int i = 1; i <= 9; ++i) images.add(toolPicture(images.imageSize(), i));
  Toolbar bar(&window);
  bar.setImageList(&images);
  for (int i = 1; i <= 8; ++i) bar.addButton(QString(), i, ButtonGroup, QString("Tool %1").arg(i));
  bar.addSeparator();
  bar.addButton("undo", 9, ButtonDefault, "Undo");
  bar.setButtonEnabled(10, false);
  bar.setButtonValue(3, true);
  bar.setGeometry(0, 0, window.width(), bar.sizeHint().height());

  Grid grid(&window);
  grid.setRows(51);
  grid.setCols(151);
  grid.setColWidth(-1, 1020);
  grid.setRowHeight(-1, 300);
  grid.setColAlignment(-1, AlignCenterCenter);
  grid.setTextMatrix(0, 0, "Eqn\\Var");
  for (int c = 1; c < 151; ++c) grid.setTextMatrix(0, c, QString("x%1").arg(c));
  for (int r = 1; r < 51; ++r) {
    grid.setTextMatrix(r, 0, QString("Eqn %1").arg(r));
    for (int c = 1; c < 151; ++c) grid.setTextMatrix(r, c, QString::number((r * 7 + c * 3) % 19 - 9));
  }
  grid.setCurrentCell(2, 3);
  grid.setRowSel(3);
  grid.setColSel(5);
  grid.setCellBackColor(1, 1, QColor(255, 255, 192));
  grid.setCellFontBold(1, 1, true);
  grid.setCellForeColor(1, 2, Qt::red);
  grid.setGeometry(10, bar.height() + 10, 460, 220);

  QLineEdit editor(&window);
  grid.setCurrentCell(4, 2);
  const QRect cell = grid.cellRect(4, 2).translated(grid.pos());
  editor.setGeometry(cell);
  editor.setText("12");
  editor.setFrame(false);
  grid.setRowSel(6);
  grid.setColSel(4);

  TabStrip tabs(&window);
  tabs.addTab("Counting the unknowns");
  tabs.addTab("The equations");
  tabs.setGeometry(490, bar.height() + 10, 260, 120);
  QLabel page("Page of the first tab", &window);
  page.setGeometry(tabs.clientRect().translated(tabs.pos()).adjusted(6, 6, -6, -6));

  Slider slider(&window, Qt::Vertical);
  slider.setRange(0, 100);
  slider.setTickFrequency(10);
  slider.setValue(25);
  slider.setGeometry(490, bar.height() + 150, 30, 150);
  Slider across(&window);
  across.setRange(0, 10);
  across.setValue(7);
  across.setGeometry(540, bar.height() + 150, 200, 40);

  QLineEdit count(&window);
  count.setGeometry(540, bar.height() + 210, 50, 22);
  UpDown spin(&window);
  spin.setRange(2, 50);
  spin.setBuddyControl(&count, true);
  spin.setValue(4);

  StatusBar status(&window);
  status.addPanel(" Click on a coefficient to see how it is calculated ", 0, PanelSpring);
  status.addPanel(" (1.00, 2.50) ", 1800);
  status.setHeightTwips(375);
  status.setGeometry(0, window.height() - status.height(), window.width(), status.height());

  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  grid.setFocus();
  editor.raise();

  // What a user would check at a glance: the controls stand apart and the
  // grid shows both scroll bars for its 51 x 151 cells.
  EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
  EXPECT_TRUE(grid.horizontalScrollBar()->isVisible());
  EXPECT_FALSE(grid.geometry().intersects(tabs.geometry()));
  EXPECT_FALSE(status.geometry().intersects(grid.geometry()));
  EXPECT_EQ(spin.geometry().left(), count.geometry().right() + 1);
  EXPECT_EQ(editor.geometry(), cell);
  save(window, "controls");
}
