#include "nodal/editor/ui/help_topics.h"

#include <QCoreApplication>

#include "platform/help.h"

// Resources in a static library are registered by hand.
static void initHelpResources() { Q_INIT_RESOURCE(nodal_help); }

namespace nodal {

namespace {
QString programFolder() { return QCoreApplication::applicationDirPath(); }
}  // namespace

QString HelpProgramTopic() { return programFolder() + QStringLiteral("/nodal.chm::index.htm"); }
QString HelpTheoryTopic() { return programFolder() + QStringLiteral("/nodal.chm::/dc cct help/theory.htm"); }

void registerHelpPages() {
  static const bool done = [] {
    initHelpResources();
    platform::registerHelpFile(QStringLiteral("nodal.chm"), QStringLiteral(":/nodal/help"));
    return true;
  }();
  Q_UNUSED(done);
}

void showHelpTopic(const QString& topic) {
  registerHelpPages();
  platform::showHelp(topic);
}

}  // namespace nodal
