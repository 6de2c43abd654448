#include "platform/application.h"

#include <fontconfig/fontconfig.h>

#include <clocale>

#include "platform/drawn_ahead.h"

namespace platform {

namespace detail {

FontConfigReader::FontConfigReader() {
  // QApplication sets the same locale; setting it first keeps it from
  // changing under the thread's parsing of numbers.
  std::setlocale(LC_ALL, "");
  thread_ = std::thread([] { FcInit(); });
}

FontConfigReader::~FontConfigReader() { wait(); }

void FontConfigReader::wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace detail

// Qt reads the configuration when it first needs a font, which comes after
// the constructor; fontconfig keeps one configuration for the process.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) { wait(); }

Application::~Application() { detail::waitForDrawingsAhead(); }

}  // namespace platform
