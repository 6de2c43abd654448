#include <QApplication>

#include "platform/qt_services.h"
#include "truss/ui/main_form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::installQtServices();
  truss::MainForm window;
  window.show();
  return app.exec();
}
