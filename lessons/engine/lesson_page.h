#pragma once
// The text and figure pages of a lesson window: picture boxes that keep the
// widths of the words they measured. The mark-up renderer measures every word
// before it prints it, and printing measures it again; a page step measures
// the same blanks and words hundreds of times.
#include <QHash>
#include <vector>

#include "platform/picture_box.h"

namespace lessons {

class LessonPage : public platform::PictureBox {
  Q_OBJECT

 public:
  explicit LessonPage(QWidget* parent = nullptr) : PictureBox(parent) {}

 protected:
  void doText(double x, double y, const QString& text, const platform::SurfaceFont& font, int color,
              bool transparent, int backColor) override;
  double textWidthPx(const QString& text, const platform::SurfaceFont& font) override;
  double lineHeightPx(const platform::SurfaceFont& font) override;

 private:
  struct FontWidths {
    platform::SurfaceFont font;
    bool antialiased = true;
    double lineHeight = -1;  // not yet measured
    QHash<QString, double> widths;
  };
  FontWidths& widthsOf(const platform::SurfaceFont& font);

  std::vector<FontWidths> fonts_;
};

}  // namespace lessons
