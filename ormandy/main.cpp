#include <QApplication>

#include "ormandy/ui/form1.h"
#include "platform/qt_services.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ormandy"));
  platform::installQtServices();
  ormandy::Form1 window;
  window.show();
  return app.exec();
}
