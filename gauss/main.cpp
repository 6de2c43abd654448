#include "gauss/ui/form1.h"
#include "platform/application.h"
#include "platform/drawn_ahead.h"
#include "platform/qt_services.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::loadPictureFormatsAhead();
  // Boxes without a title of their own and the help window carry it.
  QApplication::setApplicationName(QStringLiteral("Rennick"));
  platform::installQtServices();
  gauss::Form1 window;
  window.show();
  return app.exec();
}
