#include "gauss/ui/help_topics.h"

#include <QFile>

// Resources in a static library are registered by hand.
static void registerHelpPages() { Q_INIT_RESOURCE(help); }

namespace gauss {

QString helpPagePath(const QString& topic) {
  static const bool registered = (registerHelpPages(), true);
  Q_UNUSED(registered);
  return QStringLiteral(":/gauss/help/") + topic;
}

void showHelpTopic(QWidget* parent, const QString& topic) {
  Q_UNUSED(parent);
  if (!QFile::exists(helpPagePath(topic))) return;
}

}  // namespace gauss
