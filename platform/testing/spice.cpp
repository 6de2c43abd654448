#include "platform/testing/spice.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

namespace platform::testing {

SpiceResult runSpice(const QString& elements, const QString& analysis, const QStringList& vectors) {
  SpiceResult result;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("circuit.cir"));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) {
      result.log = QStringLiteral("cannot write netlist");
      return result;
    }
    QTextStream out(&f);
    out << "cross-check\n" << elements << "\n.control\nset numdgt=15\n" << analysis << "\n";
    // A print names many vectors at once; each still answers "name = value".
    constexpr int kPerPrint = 32;
    for (int i = 0; i < vectors.size(); i += kPerPrint) out << "print " << vectors.mid(i, kPerPrint).join(' ') << "\n";
    out << ".endc\n.end\n";
  }
  QProcess p;
  // Values are read from standard output alone: ngspice's notes on standard
  // error would otherwise land in the middle of an output line.
  p.setProcessChannelMode(QProcess::SeparateChannels);
  p.start(QStringLiteral("ngspice"), {QStringLiteral("-b"), path});
  if (!p.waitForStarted(10000)) {
    result.log = QStringLiteral("ngspice could not be started: is it installed?");
    return result;
  }
  p.waitForFinished(60000);
  const QString output = QString::fromLocal8Bit(p.readAllStandardOutput());
  result.log = output + QString::fromLocal8Bit(p.readAllStandardError());
  static const QRegularExpression line(
      QStringLiteral(R"(^\s*(\S+)\s*=\s*([-+0-9.eE]+)(?:\s*,\s*([-+0-9.eE]+))?\s*$)"),
      QRegularExpression::MultilineOption);
  auto it = line.globalMatch(output);
  while (it.hasNext()) {
    const auto m = it.next();
    const double re = m.captured(2).toDouble();
    const double im = m.captured(3).isEmpty() ? 0.0 : m.captured(3).toDouble();
    result.values[m.captured(1).toLower()] = {re, im};
  }
  result.ok = true;
  for (const QString& v : vectors)
    if (!result.values.contains(v.toLower())) result.ok = false;
  return result;
}

}  // namespace platform::testing
