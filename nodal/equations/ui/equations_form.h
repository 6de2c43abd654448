#pragma once
// The equation window of step 3: on one tab the counting of the unknowns and
// the equations, on the other a scrolled page of sentences, the node
// equations in both written forms and the augmented, reduced and solution
// grids. It computes nothing: it shows what the analysis left.
#include <QString>
#include <QWidget>
#include <array>

#include "nodal/equations/analysis.h"
#include "nodal/equations/grid_layout.h"
#include "nodal/equations/ui/wordprocessor.h"

class QPlainTextEdit;
class QScrollBar;

namespace platform {
class Grid;
class PictureBox;
class TabStrip;
}  // namespace platform

namespace shared {
class frmReport;
}

namespace nodal {

class EditorHost;

// Text metrics of a font by its program name, for the grids' column widths.
class FontMetricsOf : public TextMetrics {
 public:
  explicit FontMetricsOf(QString fontName) : name_(std::move(fontName)) {}
  double TextWidth(const QString& text, double size) const override;
  double TextHeight(const QString& text, double size) const override;

 private:
  QString name_;
};

class FrmEquations : public QWidget {
  Q_OBJECT

 public:
  explicit FrmEquations(QWidget* parent = nullptr);

  platform::TabStrip* TabStrip1;
  QPlainTextEdit* txtCounting;
  QScrollBar* scrollEquations;
  platform::PictureBox* picBackground;
  std::array<platform::PictureBox*, 3> picEquations{};  // 1 and 2
  platform::Grid* EqnGrid;
  platform::Grid* RREFGrid;
  platform::Grid* AnsGrid;

  Wordprocessor Words;
  int FontIndex = 3;
  int UnknownCount = 0;
  std::array<QString, 8> EqnText{};  // 1..7

  // Who closing the window takes back to node naming.
  void setHost(EditorHost* host) { host_ = host; }

  // The font set's font on the window, its controls and the report's text box.
  void ChooseFontSet(int fontIndex, shared::frmReport* report);
  // Counting text, both equation pictures, the three grids and the sentences.
  void Load(const Analysis& analysis);
  void EqnSet(platform::PictureBox& picture, const QStringList& equations);
  void LoadGridWithEquations(platform::Grid& grid, const GridTexts& cells);
  void LoadGridWithSolutions(const QStringList& rows);
  // Sizes a grid from its natural size W x H into MaxW x MaxH.
  void FitGrid(platform::Grid& grid, double W, double H, double MaxW, double MaxH);
  double MaxGridWidth() const;
  static double MaxGridHeight();

  void Form_Resize();
  void scrollEquations_Change();
  void TabStrip1_Click();

  // Ends the window for good (the program ends).
  void unload();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Keys and the wheel on the page move its scroll bar.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Draws text at the page's current position; returns the bottom of its last line.
  double renderPage(const QString& text);
  // y moves past a control placed at the page's current y; the page grows to y + room.
  void placeOnPage(QWidget* control, double room);

  EditorHost* host_ = nullptr;
  bool unloading_ = false;
};

}  // namespace nodal
