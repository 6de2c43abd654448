#pragma once
// Help in place of compiled HTML Help: a topic as the programs give it
// ("<folder>\rennick.chm::\gauss help\backgd3.htm", either slash) opens our
// own HTML page, shipped as a Qt resource, in the help window. A program
// registers the resource folder of each help file it names.
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace platform {

struct HelpTopic {
  QString file;  // the help file's name in lower case: "rennick.chm"
  QString page;  // the page inside it, "/"-separated, no leading slash: "gauss help/backgd3.htm"
};

// Splits a topic at "::"; the folder before the file name is dropped.
HelpTopic parseHelpTopic(const QString& topic);

// Pages of a help file are looked up under a resource folder (":/help/gauss").
void registerHelpFile(const QString& helpFileName, const QString& resourceFolder);
void unregisterHelpFile(const QString& helpFileName);

// The resource path of a topic's page (names compared without case, as the
// classic help files do); empty when there is none.
QString helpPagePath(const QString& topic);

// The help window's title, the same for every page: "<program> Help".
QString helpWindowTitle();

// The one help window of the program: a browser over the pages. Esc closes it.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  QTextBrowser* browser() const { return browser_; }
  // Shows the page of a topic, or a short note when it has none.
  void showTopic(const QString& topic);

 private:
  QTextBrowser* browser_;
};

// Opens a topic in the help window, creating it the first time.
HelpWindow* showHelp(const QString& topic);

// The note shown for a topic without a page.
QString missingHelpText();

}  // namespace platform
