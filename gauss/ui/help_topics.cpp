#include "gauss/ui/help_topics.h"

#include <QCoreApplication>

#include "platform/help.h"

// Resources in a static library are registered by hand.
static void initHelpResources() { Q_INIT_RESOURCE(help); }

namespace gauss {

namespace {
QString programFolder() { return QCoreApplication::applicationDirPath(); }
}  // namespace

QString HelpProgramTopic() { return programFolder() + QStringLiteral("\\rennick.chm::index.htm"); }
QString HelpMathTopic() { return programFolder() + QStringLiteral("\\rennick.chm::\\gauss help\\backgd3.htm"); }

void registerHelpPages() {
  static const bool done = [] {
    initHelpResources();
    platform::registerHelpFile(QStringLiteral("rennick.chm"), QStringLiteral(":/gauss/help"));
    return true;
  }();
  Q_UNUSED(done);
}

void showHelpTopic(const QString& topic) {
  registerHelpPages();
  platform::showHelp(topic);
}

}  // namespace gauss
