#include <QApplication>

#include "gauss/ui/form1.h"
#include "platform/qt_services.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::installQtServices();
  gauss::Form1 window;
  window.show();
  return app.exec();
}
