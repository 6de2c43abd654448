#include "platform/application.h"
#include "platform/qt_services.h"
#include "simplex/ui/form1.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  // Boxes without a title of their own and the help window carry it.
  QApplication::setApplicationName(QStringLiteral("The Tabrin"));
  platform::installQtServices();
  simplex::Form1 window;
  window.show();
  return app.exec();
}
