#include "gauss/core/report_text.h"

#include <algorithm>
#include <functional>

#include "gauss/core/number_text.h"
#include "gauss/report/report_blanks.h"

namespace gauss {

namespace {
const QString kCrLf = QStringLiteral("\r\n");

QString table(int n, int w, const std::function<QString(int, int)>& text) {
  QString out;
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      const QString t = text(r, c);
      out += t + Sp(w - t.size());
    }
    out += text(r, n + 1) + kCrLf;
  }
  return out;
}
}  // namespace

QString BuildReport(int n, const QStringList& entryText, const AugmentedMatrix& m) {
  const auto entry = [&](int r, int c) {
    const int k = BoxIndex(r, c, n);
    return k < entryText.size() ? entryText[k] : QString();
  };
  const auto final = [&](int r, int c) { return GeneralText(m(r, c)); };
  // The right-hand side follows the last column directly, so it is not measured.
  int widest = 0;
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) widest = std::max({widest, int(entry(r, c).size()), int(final(r, c).size())});
  const int w = widest + 5;
  return QStringLiteral("The initial augmented matrix is:") + kCrLf + kCrLf + table(n, w, entry) + kCrLf + kCrLf +
         QStringLiteral("The final augmented matrix is:") + kCrLf + kCrLf + table(n, w, final);
}

}  // namespace gauss
