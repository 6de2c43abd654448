#include "platform/application.h"
#include "platform/qt_services.h"
#include "truss/ui/main_form.h"
#include "truss/ui/truss_drawing.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::drawAhead(truss::OpeningPictures);
  // Boxes without a title of their own and the help window carry it.
  QApplication::setApplicationName(QStringLiteral("Gantrel"));
  platform::installQtServices();
  truss::MainForm window;
  window.show();
  return app.exec();
}
