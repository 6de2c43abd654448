#include "truss/ui/help_topics.h"

#include <QCoreApplication>

#include "platform/help.h"

// Resources in a static library are registered by hand.
static void initHelpResources() { Q_INIT_RESOURCE(truss_help); }

namespace truss {

namespace {
QString programFolder() { return QCoreApplication::applicationDirPath(); }
}  // namespace

QString HelpProgramTopic() { return programFolder() + QStringLiteral("\\truss.chm::index.htm"); }
QString HelpTrussesTopic() { return programFolder() + QStringLiteral("\\truss.chm::\\truss help\\truss_theory.htm"); }
QString HelpMathTopic() { return programFolder() + QStringLiteral("\\truss.chm::\\gauss help\\backgd3.htm"); }

void registerHelpPages() {
  static const bool done = [] {
    initHelpResources();
    platform::registerHelpFile(QStringLiteral("truss.chm"), QStringLiteral(":/truss/help"));
    return true;
  }();
  Q_UNUSED(done);
}

void showHelpTopic(const QString& topic) {
  registerHelpPages();
  platform::showHelp(topic);
}

}  // namespace truss
