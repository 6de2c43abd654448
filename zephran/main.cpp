#include "platform/application.h"
#include "platform/drawn_ahead.h"
#include "platform/qt_services.h"
#include "zephran/ui/calculator.h"
#include "zephran/ui/form1.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::loadPictureFormatsAhead();
  QApplication::setApplicationName(QStringLiteral("Zephran"));
  platform::installQtServices();
  zephran::Calculator calculator;
  calculator.basic()->show();
  return app.exec();
}
