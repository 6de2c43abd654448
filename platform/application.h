#pragma once
// The application object of every program's main.
#include <QApplication>
#include <thread>

namespace platform {

namespace detail {

// Reads the font configuration on a thread of its own from the moment it is
// made, until wait().
class FontConfigReader {
 public:
  FontConfigReader();
  ~FontConfigReader();
  FontConfigReader(const FontConfigReader&) = delete;
  FontConfigReader& operator=(const FontConfigReader&) = delete;
  void wait();

 private:
  std::thread thread_;
};

}  // namespace detail

// A QApplication that has the font configuration read while Qt connects to
// the display: the window's first text would otherwise wait for it, some
// milliseconds of parsing, at every start. It ends once the pictures drawn
// ahead for a window that never took them are done.
class Application : private detail::FontConfigReader, public QApplication {
 public:
  Application(int& argc, char** argv);
  ~Application() override;
};

}  // namespace platform
