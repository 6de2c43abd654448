#pragma once
#include <QString>

namespace platform {

// Where a program's first Open or Save dialog starts: the user's documents
// folder, or the home folder when there is none.
QString documentsFolder();

}  // namespace platform
