#include "mesh/dc/ui/mesh_window.h"
#include "platform/application.h"
#include "platform/qt_services.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::drawAhead(mesh::halvickWindow().toolPictures);
  // Boxes without a title of their own and the help window carry it.
  QApplication::setApplicationName(QStringLiteral("Halvick"));
  platform::installQtServices();
  mesh::Form1 window(mesh::halvickWindow());
  window.show();
  return app.exec();
}
