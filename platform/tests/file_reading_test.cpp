// Only a regular file is opened for reading; anything else is refused at once.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "platform/file_reading.h"
#include "platform/testing/named_pipe.h"

using platform::isSpecialFile;
using platform::readRegularFile;

TEST(FileReading, OnlyARegularFileIsReadAndNothingWaits) {
  QTemporaryDir dir;
  const QString file = dir.filePath("circuit.dc");
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1,2\r\n");
  }
  ASSERT_TRUE(QFile::link(file, dir.filePath("link.dc")));
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.dc"));
  platform::testing::NamedPipe pipe(dir.filePath("pipe.dc"));
  ASSERT_TRUE(pipe.made());

  struct Case {
    const char* name;
    QString path;
    bool reads;
    bool special;
  };
  const Case cases[] = {
      {"regular file", file, true, false},
      {"link to a regular file", dir.filePath("link.dc"), true, false},
      {"named pipe", pipe.path(), false, true},
      {"character device", "/dev/null", false, true},
      {"folder", dir.filePath("folder.dc"), false, false},
      {"missing", dir.filePath("missing.dc"), false, false},
      {"empty name", QString(), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QElapsedTimer t;
    t.start();
    const std::optional<QByteArray> data = readRegularFile(c.path);
    EXPECT_LT(t.elapsed(), 1000);
    EXPECT_EQ(data.has_value(), c.reads);
    if (c.reads) EXPECT_EQ(*data, "1,2\r\n");
    EXPECT_EQ(isSpecialFile(c.path), c.special);
  }
  // A limit cuts the read short: a huge file picked by mistake fills no memory.
  EXPECT_EQ(readRegularFile(file, 3), QByteArray("1,2"));
}
