#include <QApplication>

#include "mesh/dc/ui/mesh_window.h"
#include "platform/qt_services.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::installQtServices();
  mesh::Form1 window(mesh::halvickWindow());
  window.show();
  return app.exec();
}
