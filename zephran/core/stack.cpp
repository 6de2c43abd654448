#include "zephran/core/stack.h"

#include <algorithm>

#include "gauss/report/report_blanks.h"

namespace zephran {

StackItem Stack::placeholder() {
  StackItem item;
  item.id = nextId_++;
  return item;
}

void Stack::Reset() {
  rows_.clear();
  for (int i = 0; i < kMinRows; ++i) rows_.push_back(placeholder());
}

void Stack::removeFirst() {
  if (!rows_.empty()) rows_.erase(rows_.begin());
}

StackItem& Stack::append(const QString& text, const std::array<QString, 4>& sub, const QString& tag) {
  StackItem item = placeholder();
  item.text = text;
  item.sub = sub;
  item.tag = tag;
  rows_.push_back(item);
  return rows_.back();
}

void Stack::removeLast() {
  const bool refill = count() <= kMinRows;
  if (!rows_.empty()) rows_.pop_back();
  if (refill) rows_.insert(rows_.begin(), placeholder());
}

void Stack::removeRows(std::vector<int> indexes) {
  std::sort(indexes.begin(), indexes.end());
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  for (auto it = indexes.rbegin(); it != indexes.rend(); ++it)
    if (*it >= 1 && *it <= count()) rows_.erase(rows_.begin() + (*it - 1));
  while (count() < kMinRows) rows_.insert(rows_.begin(), placeholder());
}

std::array<QString, 4> FormatParts(const ComplexNumber& n, int sigFigs) {
  return {FormatSF(n.re, sigFigs), FormatSF(n.im, sigFigs), FormatSF(n.mag, sigFigs), FormatSF(n.ang, sigFigs)};
}

void Stack::Regenerate(AngleUnit unit, int sigFigs) {
  for (StackItem& item : rows_) {
    if (item.isPlaceholder()) continue;
    ComplexNumber n;
    DecodeTag(item.tag, n);
    RectToPolar(unit, n.re, n.im, n);
    item.sub = FormatParts(n, sigFigs);
  }
}

QString StackReport(const std::vector<StackItem>& rows) {
  using gauss::Sp;
  const QString kDescription = QStringLiteral("Description");
  const QString kHeads[3] = {QStringLiteral("Real part"), QStringLiteral("Imag part"), QStringLiteral("Magnitude")};
  int descWidth = kDescription.size();
  int valueWidth = kHeads[0].size();
  for (const StackItem& item : rows) {
    descWidth = std::max(descWidth, static_cast<int>(item.text.size()));
    for (const QString& s : item.sub) valueWidth = std::max(valueWidth, static_cast<int>(s.size()));
  }
  descWidth += 5;
  valueWidth += 5;

  const QString crlf = QStringLiteral("\r\n");
  QString heading = kDescription + Sp(descWidth - kDescription.size());
  for (const QString& h : kHeads) heading += h + Sp(valueWidth - h.size());
  heading += QStringLiteral("Angle");
  QString text = heading + crlf + QString(heading.size(), QLatin1Char('_')) + crlf + crlf;
  for (const StackItem& item : rows) {
    if (item.isPlaceholder()) continue;
    text += item.text + Sp(descWidth - item.text.size());
    for (int k = 0; k < 3; ++k) text += item.sub[k] + Sp(valueWidth - item.sub[k].size());
    text += item.sub[3] + crlf;
  }
  return text;
}

}  // namespace zephran
