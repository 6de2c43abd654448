#include "simplex/ui/help_topics.h"

#include <QCoreApplication>

#include "platform/help.h"

// Resources in a static library are registered by hand.
static void initHelpResources() { Q_INIT_RESOURCE(simplex_help); }

namespace simplex {

namespace {
QString programFolder() { return QCoreApplication::applicationDirPath(); }
}  // namespace

QString HelpIndexTopic() { return programFolder() + QStringLiteral("\\simplex.chm::\\html\\index.htm"); }
QString HelpQuickStartTopic() { return programFolder() + QStringLiteral("\\simplex.chm::\\html\\simp3 eg1.htm"); }

void registerHelpPages() {
  static const bool done = [] {
    initHelpResources();
    platform::registerHelpFile(QStringLiteral("simplex.chm"), QStringLiteral(":/simplex/help"));
    return true;
  }();
  Q_UNUSED(done);
}

void showHelpTopic(const QString& topic) {
  registerHelpPages();
  platform::showHelp(topic);
}

}  // namespace simplex
