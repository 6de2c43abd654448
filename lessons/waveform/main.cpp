#include "lessons/waveform/cover_picture.h"
#include "lessons/waveform/waveform_window.h"
#include "platform/application.h"
#include "platform/qt_services.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::drawAhead(waveform::OpeningPictures);
  // Boxes without a title of their own and the help window carry it.
  QApplication::setApplicationName(QStringLiteral("Undara"));
  platform::installQtServices();
  waveform::FrmMain window;
  window.Form_Load();
  return app.exec();
}
