#include <QApplication>

#include "lessons/waveform/waveform_window.h"
#include "platform/qt_services.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::installQtServices();
  waveform::FrmMain window;
  window.Form_Load();
  return app.exec();
}
