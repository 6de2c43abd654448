#include <QApplication>

#include "nodal/editor/ui/main_window.h"
#include "platform/qt_services.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::installQtServices();
  nodal::FrmMain window;
  window.show();
  return app.exec();
}
