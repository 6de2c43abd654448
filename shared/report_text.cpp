#include "report_text.h"

namespace shared {

QString StripBlanks(const QString& text) {
  QString out = text;
  out.remove(QLatin1Char(' '));
  return out;
}

QString FillUp(const QString& St, int Leng) {
  if (Leng <= 0) return QString();
  if (St.size() >= Leng) return St.left(Leng);
  return QString(Leng - St.size(), QLatin1Char(' ')) + St;
}

}  // namespace shared
