// The installed tree as the desktop uses it: the icon theme's images are
// the program's own icon images, and the desktop entry, run as a desktop
// runs it, opens the window on the bundled map.

#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <map>

#include "program_test.h"

namespace e2e {
namespace {

const QString kPrefix = QStringLiteral(ZANDREL_INSTALL_PREFIX);

// Every image of the .ico file, by size.
std::map<int, QImage> IconImages() {
  std::map<int, QImage> images;
  QImageReader reader(QStringLiteral(ZANDREL_ICON_FILE));
  for (int i = 0; i < reader.imageCount(); ++i) {
    reader.jumpToImage(i);
    const QImage image = reader.read();
    if (!image.isNull()) images[image.width()] = image.convertToFormat(QImage::Format_ARGB32);
  }
  return images;
}

TEST(InstalledIcons, AreTheProgramsIconImagesPixelForPixel) {
  const std::map<int, QImage> icons = IconImages();
  for (const int size : {16, 32}) {
    SCOPED_TRACE(size);
    ASSERT_TRUE(icons.count(size)) << ZANDREL_ICON_FILE << " has no " << size << " x " << size << " image";
    const QString path = kPrefix + QStringLiteral("/share/icons/hicolor/%1x%1/apps/zandrel.png").arg(size);
    const QImage installed = QImage(path).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(installed.isNull()) << "cannot read " << path.toStdString();
    EXPECT_EQ(installed, icons.at(size));
  }
}

// The desktop entry's keys, as the desktop reads them.
struct DesktopEntry {
  QString exec;
  QString path;
};

std::optional<DesktopEntry> ReadEntry(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
  DesktopEntry entry;
  bool inGroup = false;
  while (!in.atEnd()) {
    const QString line = QString::fromUtf8(in.readLine()).trimmed();
    if (line.startsWith(QLatin1Char('['))) inGroup = line == QLatin1String("[Desktop Entry]");
    if (!inGroup) continue;
    if (line.startsWith(QLatin1String("Exec="))) entry.exec = line.mid(5);
    if (line.startsWith(QLatin1String("Path="))) entry.path = line.mid(5);
  }
  return entry;
}

using InstalledEntryTest = ProgramTest;

TEST_F(InstalledEntryTest, StartedFromItsPathOpensTheWindowOnTheBundledMap) {
  const std::optional<DesktopEntry> entry = ReadEntry(kPrefix + QStringLiteral("/share/applications/zandrel.desktop"));
  ASSERT_TRUE(entry.has_value()) << "no desktop entry in " << kPrefix.toStdString();
  ASSERT_FALSE(entry->path.isEmpty()) << "the entry names no working folder";
  // The command is looked up on PATH, with the tree's bin/ on it as the
  // desktop session of a user who installed there has it.
  const QString bin = kPrefix + QStringLiteral("/bin");
  m_environment.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + m_environment.value(QStringLiteral("PATH")));
  const QStringList words = QProcess::splitCommand(entry->exec);
  ASSERT_EQ(words.size(), 1) << "the program takes no arguments: " << entry->exec.toStdString();
  const QString program = QStandardPaths::findExecutable(words.front(), {bin});
  ASSERT_FALSE(program.isEmpty()) << words.front().toStdString() << " is not in " << bin.toStdString();

  const std::optional<MapValues> values = BundledMap();
  ASSERT_TRUE(values.has_value()) << "cannot read " << BundledMapPath();
  ASSERT_NO_FATAL_FAILURE(StartProgram(program, entry->path, *values));
  EXPECT_EQ(m_program.ReadErrorSoFar().toStdString(), "CTheApp::InitInstance\n") << "the map read whole";
}

}  // namespace
}  // namespace e2e
