#include "platform/drawn_ahead.h"

#include <QBuffer>
#include <QImageReader>
#include <future>
#include <mutex>
#include <system_error>
#include <utility>

namespace platform {

namespace {

struct Started {
  DrawPictures draw;
  std::future<Pictures> pictures;
};

std::mutex& startedMutex() {
  static std::mutex m;
  return m;
}

std::vector<Started>& started() {
  static std::vector<Started> list;
  return list;
}

}  // namespace

void drawAhead(DrawPictures draw) {
  std::future<Pictures> pictures;
  try {
    pictures = std::async(std::launch::async, draw);
  } catch (const std::system_error&) {
    return;  // no thread to be had: the window draws them itself
  }
  const std::lock_guard<std::mutex> lock(startedMutex());
  started().push_back({draw, std::move(pictures)});
}

void loadPictureFormatsAhead() {
  // Data of no format has Qt ask every plugin whether it can read it; Qt keeps
  // them loaded, and hands them to the main thread.
  drawAhead([]() -> Pictures {
    QBuffer none;
    none.setData(QByteArray(16, '\0'));
    QImageReader(&none).canRead();
    return {};
  });
}

Pictures drawn(DrawPictures draw) {
  std::future<Pictures> pictures;
  {
    const std::lock_guard<std::mutex> lock(startedMutex());
    std::vector<Started>& list = started();
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->draw == draw) {
        pictures = std::move(it->pictures);
        list.erase(it);
        break;
      }
  }
  return pictures.valid() ? pictures.get() : draw();
}

namespace detail {

void waitForDrawingsAhead() {
  std::vector<Started> left;
  {
    const std::lock_guard<std::mutex> lock(startedMutex());
    left.swap(started());
  }
  for (Started& s : left) s.pictures.wait();
}

}  // namespace detail

}  // namespace platform
