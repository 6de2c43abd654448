#include <QApplication>

#include "lessons/waveform/waveform_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  waveform::FrmMain window;
  window.Form_Load();
  return app.exec();
}
