#pragma once
// A status bar of text panels, indexed from 1. Widths are in twips; a
// Spring panel takes the room the others leave (shared among all springs),
// a Contents panel fits its text, and MinWidth is never undercut. With
// Style SimpleText the whole bar shows one text instead of the panels.
// It is a QStatusBar, so a main window takes it with setStatusBar(); the
// panels then end before the size grip.
#include <QFont>
#include <QHash>
#include <QStatusBar>
#include <QString>
#include <vector>

namespace platform {

enum PanelAutoSize { PanelNoAutoSize = 0, PanelSpring = 1, PanelContents = 2 };
enum PanelBevel { PanelFlat = 0, PanelInset = 1, PanelRaised = 2 };
enum StatusBarStyle { StatusNormal = 0, StatusSimpleText = 1 };

class StatusBar : public QStatusBar {
  Q_OBJECT

 public:
  explicit StatusBar(QWidget* parent = nullptr);
  ~StatusBar() override;

  // Adds a panel at the end; returns its index (from 1). width in twips.
  int addPanel(const QString& text = QString(), int widthTwips = 1440, PanelAutoSize autoSize = PanelNoAutoSize);
  void clearPanels();
  int PanelCount() const;

  QString PanelText(int index) const;
  void setPanelText(int index, const QString& text);
  // The width set (twips); the width shown may differ for Spring/Contents.
  int PanelWidth(int index) const;
  void setPanelWidth(int index, int twips);
  int PanelMinWidth(int index) const;
  void setPanelMinWidth(int index, int twips);
  PanelAutoSize PanelAutoSizeOf(int index) const;
  void setPanelAutoSize(int index, PanelAutoSize autoSize);
  // Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
  void setPanelAlignment(int index, Qt::Alignment alignment);
  void setPanelBevel(int index, PanelBevel bevel);
  bool PanelVisible(int index) const;
  void setPanelVisible(int index, bool visible);
  // Shown where the pointer rests on the panel; without one, a text the
  // panel cuts is shown whole there.
  void setPanelToolTipText(int index, const QString& text);
  // The width in pixels a panel needs to show its text whole.
  int panelTextWidth(int index) const;
  // A panel's rectangle as shown, in pixels, and the panel at a point (0 none).
  QRect panelRect(int index) const;
  int panelAt(QPoint pos) const;

  StatusBarStyle Style() const { return style_; }
  void setStyle(StatusBarStyle style);
  using QWidget::setStyle;
  QString SimpleText() const { return simpleText_; }
  void setSimpleText(const QString& text);
  // What the pointer at `pos` shows: the panel's tool tip, or the whole text
  // where the bar cuts it; empty for none.
  QString toolTipAt(QPoint pos) const;

  // Height in twips (the font's natural height when never set).
  void setHeightTwips(int twips);

  QSize sizeHint() const override;

 signals:
  void PanelClick(int index);
  void PanelDblClick(int index);
  void MouseMove(int button, int shift, double x, double y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // Texts as last shown in a room, each cut to it where it does not fit.
  struct Shown {
    QHash<QString, QString> byText;
    int room = -1;
    QFont font;
  };
  struct Panel;
  Panel* at(int index);
  const Panel* at(int index) const;
  std::vector<QRect> layoutPanels() const;
  bool fits(const QString& text, int room) const;
  QString shownText(const QString& text, int room, Shown& kept) const;
  int gripWidth() const;

  std::vector<Panel> panels_;
  StatusBarStyle style_ = StatusNormal;
  QString simpleText_;
  mutable Shown simpleShown_;
  int heightTwips_ = 0;
};

}  // namespace platform
