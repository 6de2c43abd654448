#include <QApplication>

#include "platform/qt_services.h"
#include "simplex/ui/form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::installQtServices();
  simplex::Form1 window;
  window.show();
  return app.exec();
}
