#pragma once
// The plain-text report window: a fixed-pitch text box with Copy and Close.
// It knows nothing of what the report says: the owner passes a text source,
// called each time the window is shown, the title of its messages, and may
// replace what Copy does.
//
//   gauss::frmReport report([&] { return BuildReport(...); }, QStringLiteral("Rennick"), this);
//   report.showModal();
#include <QDialog>
#include <QString>
#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace gauss {

class frmReport : public QDialog {
  Q_OBJECT

 public:
  using TextSource = std::function<QString()>;
  using CopyAction = std::function<void(frmReport&)>;

  frmReport(TextSource source, QString programTitle, QWidget* parent = nullptr);

  // L blanks; the empty text when L < 1.
  static QString Sp(int L);

  // Replaces the action of the Copy button (the default copies to the clipboard).
  void setCopyAction(CopyAction action) { copyAction_ = std::move(action); }
  // The default action: the selection, or the whole text when nothing is
  // selected, as plain text, retrying a busy clipboard up to 10 times 100 ms apart.
  void copyToClipboard();

  // Shown modally through the shared modal runner, so tests can drive it.
  void showModal();

  void Form_Activate();
  void cmdCopy_Click();
  void cmdClose_Click();

  QPlainTextEdit* txtReport;
  QPushButton* cmdCopy;
  QPushButton* cmdClose;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TextSource source_;
  QString programTitle_;
  CopyAction copyAction_;
};

}  // namespace gauss
