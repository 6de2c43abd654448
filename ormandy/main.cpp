#include "ormandy/ui/form1.h"
#include "platform/application.h"
#include "platform/qt_services.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ormandy"));
  platform::installQtServices();
  ormandy::Form1 window;
  window.show();
  return app.exec();
}
