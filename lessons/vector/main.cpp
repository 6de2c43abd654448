#include "lessons/vector/ui/pictures.h"
#include "lessons/vector/ui/vectors_window.h"
#include "platform/application.h"
#include "platform/qt_services.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::drawAhead(vector::OpeningPictures);
  // Boxes without a title of their own and the help window carry it.
  QApplication::setApplicationName(QStringLiteral("Ambrel"));
  platform::installQtServices();
  vector::Vectors window;
  window.Form_Load();
  return app.exec();
}
