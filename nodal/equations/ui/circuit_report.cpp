#include "nodal/equations/ui/circuit_report.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "nodal/editor/ui/result_windows.h"
#include "nodal/equations/number_text.h"
#include "nodal/equations/ui/equations_form.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/picture_box.h"
#include "shared/forms/report_form.h"
#include "shared/report_document.h"
#include "shared/report_text.h"

namespace nodal {

namespace {

const QString Heading = QStringLiteral("TFF0");
const QString Plain = QStringLiteral("FFF0");

const char* VoltageText =
    "The number beside each battery, current source or resistor is the voltage difference between the two ends of "
    "that battery, current source or resistor (in volts).  The head of the arrow gives the end with the higher "
    "voltage.  The number beside each node is the voltage at that node.";
const char* CurrentText =
    "The number beside each battery, current source or resistor is the magnitude of the current flowing through "
    "that battery, current source or resistor (in amperes).  The arrow gives the direction.";

// The picture box takes the image's size and shows it at its top left.
void PaintInto(platform::PictureBox& box, const QImage& image) {
  box.setScalePixels();
  box.resize(std::max(1, image.width()), std::max(1, image.height()));
  box.Cls();
  if (!image.isNull()) box.PaintPicture(image, 0, 0);
}

}  // namespace

void RTBTitle(QTextDocument& RTB, const QString& TitleStr, int LinesBefore, int LinesAfter, const FontSet& set) {
  QTextCharFormat f = shared::InsertionFormat(RTB);
  f.setFontPointSize(set.NormalSize);
  shared::SetInsertionFormat(RTB, f);
  shared::AppendLineBreaks(RTB, LinesBefore);
  f.setFontWeight(QFont::Bold);
  f.setFontPointSize(set.LargeSize);
  shared::SetInsertionFormat(RTB, f);
  shared::AppendText(RTB, TitleStr + QStringLiteral("\r\n"));
  f.setFontWeight(QFont::Normal);
  f.setFontPointSize(set.NormalSize);
  shared::SetInsertionFormat(RTB, f);
  shared::AppendLineBreaks(RTB, LinesAfter);
}

QString TableText(const platform::Grid& grid) {
  const int rows = std::min(grid.Rows(), 20);
  const int cols = std::min(grid.Cols(), 21);
  QVector<int> width(cols, 0);
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) width[j] = std::max(width[j], static_cast<int>(grid.TextMatrix(i, j).size()));
  QString text;
  for (int i = 0; i < rows; ++i) {
    text += QLatin1Char('\t');
    for (int j = 0; j < cols; ++j) {
      if (j > 0) text += QStringLiteral("    ");
      text += shared::FillUp(grid.TextMatrix(i, j), width[j]);
    }
    text += QStringLiteral("\r\n");
  }
  return text;
}

void RTBTable(QTextDocument& RTB, const platform::Grid& grid) {
  QTextCharFormat f = shared::InsertionFormat(RTB);
  f.setFontFamilies({platform::mapFontFamily(QStringLiteral("Courier New"))});
  shared::SetInsertionFormat(RTB, f);
  shared::AppendText(RTB, TableText(grid));
}

void LoadRTBoxWithReport(shared::frmReport& report, FrmEquations& eq, EditorHost& host) {
  QTextEdit* rtb = report.RichTextBox1;
  QTextDocument& doc = *rtb->document();
  const FontSet& set = eq.Words.Set();
  auto text = [&](const QString& s, int before, int after, const QString& code) {
    report.RTBText(rtb, s, before, after, code);
  };
  auto picture = [&](int before, int after) { report.RTBPicture(*report.Picture1, rtb, before, after); };
  auto circuit = [&](int view) {
    host.ViewCircuit(view);
    PaintInto(*report.Picture1, host.circuitPicture());
  };

  const int view = host.viewMode();
  report.ClearReport();
  shared::SetInsertionFont(doc, set.FontName, set.NormalSize);
  RTBTitle(doc, QStringLiteral("Korvane"), 0, 1, set);

  const QString file = host.circuitFileName();
  if (!file.isEmpty()) {
    text(QStringLiteral("Name of file containing circuit:"), 0, 0, Heading);
    text(QLatin1Char(' ') + file, 0, 2, Plain);
  }
  text(QStringLiteral("The circuit:"), 0, 1, Heading);
  circuit(0);
  picture(1, 2);

  text(QStringLiteral("Counting unknowns and equations:"), 0, 2, Heading);
  text(eq.txtCounting->toPlainText(), 0, 1, Plain);

  if (eq.UnknownCount > 0) {
    text(QStringLiteral("The equations and their solutions:"), 0, 2, Heading);
    text(eq.EqnText[1], 0, 1, Plain);
    PaintInto(*report.Picture1, eq.picEquations[1]->persistentImage());
    picture(1, 1);
    text(eq.EqnText[3], 0, 1, Plain);
    PaintInto(*report.Picture1, eq.picEquations[2]->persistentImage());
    picture(1, 1);
    text(eq.EqnText[4], 0, 2, Plain);
    if (eq.UnknownCount > 1) {
      RTBTable(doc, *eq.EqnGrid);
      text(eq.EqnText[5], 1, 2, Plain);
      RTBTable(doc, *eq.RREFGrid);
      text(eq.EqnText[6], 1, 2, Plain);
      RTBTable(doc, *eq.AnsGrid);
    }
  }

  text(QStringLiteral("The voltage:"), 2, 1, Heading);
  text(QString::fromLatin1(VoltageText), 0, 1, Plain);
  circuit(2);
  picture(2, 2);

  text(QStringLiteral("The electric current:"), 2, 1, Heading);
  text(QString::fromLatin1(CurrentText), 0, 1, Plain);
  circuit(1);
  picture(2, 2);

  text(QStringLiteral("The electric power:"), 0, 1, Heading);
  host.ViewCircuit(3);
  const int figures = host.sigFigs();
  text(QStringLiteral("The number beside each battery or current source gives the power delivered to the circuit by "
                      "that battery or current source (in watts).  The total power delivered by the sources is ") +
           FormatSigFigs(host.powerDelivered(), figures) +
           QStringLiteral(" watts.  The number beside each resistor gives the power dissipated by that resistor "
                          "(again in watts).  The total power dissipated by the resistors is ") +
           FormatSigFigs(host.powerDissipated(), figures) + QStringLiteral(" watts."),
       0, 1, Plain);
  PaintInto(*report.Picture1, host.circuitPicture());
  picture(2, 2);

  report.Picture1->Cls();
  host.ViewCircuit(view);
}

}  // namespace nodal
