#pragma once
// A tab strip: a row of tabs, indexed from 1, over a framed client area in
// which the program places the controls of the selected tab (the strip
// holds no pages). A click on another tab raises BeforeClick (whose cancel
// keeps the old tab), then selects it and raises Click. Setting
// SelectedItem from code to another tab raises the same two events.
// Ctrl+Tab and Ctrl+PgDn (with Shift, or Ctrl+PgUp: back) step through the
// tabs as clicks do.
#include <QString>
#include <QWidget>

class QTabBar;

namespace platform {

class TabStrip : public QWidget {
  Q_OBJECT

 public:
  explicit TabStrip(QWidget* parent = nullptr);
  ~TabStrip() override;

  // Adds a tab at the end; returns its index (from 1). The first tab added
  // is selected (without events).
  int addTab(const QString& caption, const QString& key = QString());
  void clearTabs();
  int TabCount() const;
  QString TabCaption(int index) const;
  void setTabCaption(int index, const QString& caption);
  QString TabKey(int index) const;
  int tabIndex(const QString& key) const;  // 0 when none has the key
  void setTabToolTipText(int index, const QString& text);

  // The selected tab's index (0 when there are no tabs).
  int SelectedItem() const;
  void setSelectedItem(int index);

  // The client area below the tabs, in twips of the strip's parent (as
  // controls placed over it are measured), and in the strip's pixels.
  double ClientLeft() const;
  double ClientTop() const;
  double ClientWidth() const;
  double ClientHeight() const;
  QRect clientRect() const;
  // The height of the row of tabs, in pixels.
  int tabRowHeight() const;
  QTabBar* tabBar() const { return bar_; }

  QSize sizeHint() const override;

 signals:
  void BeforeClick(bool& cancel);
  void Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void onBarChanged(int position);
  bool select(int position);

  QTabBar* bar_;
  int selected_ = -1;  // position in the bar
  bool syncing_ = false;
};

}  // namespace platform
