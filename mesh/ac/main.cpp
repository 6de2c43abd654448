#include "mesh/ac/ui/ac_window_variant.h"
#include "mesh/dc/ui/mesh_window.h"
#include "platform/application.h"
#include "platform/qt_services.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::drawAhead(mesh::quentorWindow().toolPictures);
  // Boxes without a title of their own and the help window carry it.
  QApplication::setApplicationName(QStringLiteral("Quentor"));
  platform::installQtServices();
  mesh::Form1 window(mesh::quentorWindow());
  window.show();
  return app.exec();
}
