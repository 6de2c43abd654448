#include <QApplication>

#include "lessons/vector/ui/vectors_window.h"
#include "platform/qt_services.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::installQtServices();
  vector::Vectors window;
  window.Form_Load();
  return app.exec();
}
