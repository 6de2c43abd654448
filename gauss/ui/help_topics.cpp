#include "gauss/ui/help_topics.h"

#include <QFile>

namespace gauss {

QString helpPagePath(const QString& topic) { return QStringLiteral(":/gauss/help/") + topic; }

void showHelpTopic(QWidget* parent, const QString& topic) {
  Q_UNUSED(parent);
  if (!QFile::exists(helpPagePath(topic))) return;
}

}  // namespace gauss
