#include "nodal/editor/ui/element_pictures.h"
#include "nodal/editor/ui/main_window.h"
#include "nodal/equations/ui/equation_windows.h"
#include "platform/application.h"
#include "platform/qt_services.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::drawAhead(nodal::OpeningPictures);
  // Boxes without a title of their own and the help window carry it.
  QApplication::setApplicationName(QStringLiteral("Korvane"));
  platform::installQtServices();
  nodal::EquationWindows results;
  nodal::FrmMain window(&results);
  window.show();
  return app.exec();
}
