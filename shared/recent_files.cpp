#include "shared/recent_files.h"

#include <QCoreApplication>

#include "platform/file_reading.h"
#include "platform/folders.h"
#include "platform/services.h"

namespace shared {

namespace {

const QString kSection = QStringLiteral("Recent Files");

QString keyFor(int i) { return QStringLiteral("RecentFile") + QString::number(i); }

// Positions (1-based) where Separator starts in Text, overlaps included.
bool separatorAt(const QString& Text, int i, const QString& Separator) {
  return QStringView(Text).mid(i - 1, Separator.size()) == Separator;
}

}  // namespace

int CountFields(const QString& Text, const QString& Separator) {
  const int L = Separator.size();
  if (L == 0) return 1;
  int count = 0;
  for (int i = 1; i <= Text.size() - L + 1; ++i)
    if (separatorAt(Text, i, Separator)) ++count;
  return count + 1;
}

void GetFieldBounds(const QString& Text, int FieldNumber, const QString& Separator, int& FirstPos,
                    int& LastPos) {
  const int L = Separator.size();
  const int n = CountFields(Text, Separator);
  FirstPos = 1;
  if (FieldNumber != 1) {
    int count = 0;
    for (int i = 1; i <= Text.size() - L + 1; ++i) {
      if (separatorAt(Text, i, Separator) && ++count == FieldNumber - 1) {
        FirstPos = i + L;
        break;
      }
    }
  }
  LastPos = Text.size();
  if (FieldNumber != n) {
    int count = 0;
    for (int i = 1; i <= Text.size() - L + 1; ++i) {
      if (separatorAt(Text, i, Separator) && ++count == FieldNumber) {
        LastPos = i - 1;
        break;
      }
    }
  }
}

QString GetField(const QString& Text, int FieldNumber, const QString& Separator) {
  const int n = CountFields(Text, Separator);
  if (FieldNumber < 1 || FieldNumber > n) return QStringLiteral("Error");
  if (n == 1) return Text;
  int FirstPos = 0;
  int LastPos = 0;
  GetFieldBounds(Text, FieldNumber, Separator, FirstPos, LastPos);
  if (LastPos < FirstPos) return QString();
  return Text.mid(FirstPos - 1, LastPos - FirstPos + 1);
}

bool FileExists(const QString& FilePath) {
  if (FilePath.isEmpty()) return false;
  // A pipe or a device is there too, though it is no file: the program's
  // reader refuses it with its own message.
  return platform::readRegularFile(FilePath, 0).has_value() || platform::isSpecialFile(FilePath);
}

RecentFileList::RecentFileList(QString appName, QString programFolder)
    : appName_(std::move(appName)), programFolder_(std::move(programFolder)) {
  captions_[0] = QStringLiteral("-");
}

QString RecentFileList::stored(int i) const {
  platform::SettingsStore* store = platform::services().settings;
  if (!store) return QString();
  return store->get(appName_, kSection, keyFor(i), QString());
}

void RecentFileList::reload() {
  for (int i = 1; i <= kRecentFileCount; ++i) captions_[i] = stored(i);
}

void RecentFileList::Form_Load() {
  reload();
  for (int i = 1; i <= kRecentFileCount; ++i) visible_[i] = !captions_[i].isEmpty();
  visible_[0] = visible_[1];
}

void RecentFileList::AddRecentFile(const QString& FileName) {
  reload();
  int found = kRecentFileCount;  // not found moves like found at the last place
  for (int i = 1; i <= kRecentFileCount; ++i) {
    if (captions_[i] == FileName) {
      found = i;
      break;
    }
  }
  for (int i = found; i > 1; --i) captions_[i] = captions_[i - 1];
  captions_[1] = FileName;

  // Items only ever appear here; none is hidden.
  visible_[0] = true;
  visible_[1] = true;
  for (int i = 2; i <= kRecentFileCount; ++i)
    if (!captions_[i].isEmpty()) visible_[i] = true;

  if (platform::SettingsStore* store = platform::services().settings)
    for (int i = 1; i <= kRecentFileCount; ++i) store->set(appName_, kSection, keyFor(i), captions_[i]);
}

QString RecentFileList::GetRecentFolder() const {
  const QString first = stored(1);
  const int cut = first.lastIndexOf(QLatin1Char('/'));
  if (cut < 0) {
    if (!programFolder_.isEmpty()) return programFolder_;
    return platform::documentsFolder();
  }
  if (cut == 0) return QStringLiteral("/");
  return first.left(cut);
}

QString RecentFileList::Caption(int Index) const {
  if (Index < 0 || Index > kRecentFileCount) return QString();
  return captions_[Index];
}

bool RecentFileList::Visible(int Index) const {
  if (Index < 0 || Index > kRecentFileCount) return false;
  return visible_[Index];
}

}  // namespace shared
