#pragma once
// The recent-file list: up to four full paths, most recent first, kept in the
// per-user settings store (platform::services().settings) under the program's
// settings application name, section "Recent Files", keys "RecentFile1" to
// "RecentFile4". The store is the authority: it is re-read before every
// change, so a second running copy of the program loses nothing.
//
// RecentFileList is the widget-free model of the five menu items
// mnuRecentFile(0..4) (item 0 the separator); shared::RecentFileMenu
// (shared/forms/recent_file_menu.h) puts them into a QMenu. A host main window
// wires it like this:
//
//   // constructor, after the File menu's own items:
//   recent_ = new shared::RecentFileMenu(QStringLiteral("Rennick"), title, mnuFile, this);
//   connect(recent_, &shared::RecentFileMenu::recentFileClicked, this, [this](int index) {
//     if (!askSaveChanges()) return;                 // the program's own question, if any
//     const QString path = recent_->ChosenFile(index); // "" after "File no longer exists."
//     if (path.isEmpty()) return;
//     if (readFile(path)) recent_->AddRecentFile(path);
//   });
//   // Form_Load:
//   recent_->Form_Load();                            // shows the filled items
//   dialogFolder_ = recent_->GetRecentFolder();      // the file dialog's initial folder
//   // after a successful Open and after Save As has written the file:
//   recent_->AddRecentFile(fullPath);
#include <QString>
#include <array>

namespace shared {

// Field helpers. Positions are 1-based; separators compare exactly, and
// overlapping occurrences of a longer separator count separately.
int CountFields(const QString& Text, const QString& Separator);
// The field, or the text "Error" when FieldNumber is outside 1..CountFields.
QString GetField(const QString& Text, int FieldNumber, const QString& Separator);
// The first and last position of a field; LastPos = FirstPos - 1 for an empty
// field. The caller keeps FieldNumber within 1..CountFields.
void GetFieldBounds(const QString& Text, int FieldNumber, const QString& Separator, int& FirstPos,
                    int& LastPos);

// True when the file can be opened for reading; false on any failure.
bool FileExists(const QString& FilePath);

constexpr int kRecentFileCount = 4;

class RecentFileList {
 public:
  // programFolder: the answer of GetRecentFolder while the list is empty;
  // empty means the user's documents folder (home when there is none).
  explicit RecentFileList(QString appName, QString programFolder = QString());

  const QString& appName() const { return appName_; }

  // Re-reads the four entries and shows item i (1..4) when its caption is not
  // empty, the separator when item 1 shows.
  void Form_Load();
  // Puts FileName at the top (an equal entry moves up, a full list loses its
  // oldest entry), shows the separator, item 1 and every filled item, and
  // writes all four keys back (empty entries as "").
  void AddRecentFile(const QString& FileName);
  // The folder of the most recent file (the text before its last "/"; "/" for
  // a file in the root folder), or the default folder when there is none.
  QString GetRecentFolder() const;

  // Menu item Index (0..4): item 0 is the separator "-", items 1..4 the paths.
  QString Caption(int Index) const;
  bool Visible(int Index) const;

 private:
  void reload();
  QString stored(int i) const;

  QString appName_;
  QString programFolder_;
  std::array<QString, kRecentFileCount + 1> captions_;
  std::array<bool, kRecentFileCount + 1> visible_{};
};

}  // namespace shared
