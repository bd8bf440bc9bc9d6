#pragma once

#include <QImage>
#include <array>
#include <memory>
#include <string>

#include "files/replacing_file.h"

class QGuiApplication;

// The application object that pictures need for their text (fonts need
// one), for as long as it lives: on the offscreen platform whatever the
// environment says, so that no display is ever needed, and seeing none of
// the command's own arguments. Qt's notices meanwhile are dropped; its
// errors go to standard error. One at a time.
class CPictureApplication {
 public:
  CPictureApplication();
  ~CPictureApplication();
  CPictureApplication(const CPictureApplication&) = delete;
  CPictureApplication& operator=(const CPictureApplication&) = delete;

 private:
  std::array<char, 64> m_name{};
  std::array<char, 16> m_platformOption{"-platform"};
  std::array<char, 16> m_platform{"offscreen"};
  std::array<char*, 4> m_arguments{};
  int m_nArguments = 3;
  QtMessageHandler m_previousHandler = nullptr;
  std::unique_ptr<QGuiApplication> m_pApplication;
};

// How the command writes its output files: whole or not at all, and a
// device or a pipe (/dev/stdout, /dev/full) written directly.
inline constexpr ReplaceRules kOutputFileRules{SpecialDestination::kWriteDirectly, ClosedFolder::kFail};

// Encodes `picture` as PNG in memory, then writes it to `path` whole or not
// at all, so that a failure at any point, the final close included, is told
// with the system's reason and leaves what was there. Returns the reason,
// or empty.
[[nodiscard]] std::string WritePng(const std::string& path, const QImage& picture);

// Whether a file may be written at `path`, found without writing it, so
// that a long run can be refused before it begins: the system's reason when
// it may not, else empty. A file made to see is removed again; a device or
// a pipe, which the picture is written to directly, is not opened.
[[nodiscard]] std::string CheckPictureDestination(const std::string& path);

// `path` with `name` joined to its file name before the extension:
// "out/a.png" and "bfs" give "out/a-bfs.png".
[[nodiscard]] std::string PathWithName(const std::string& path, const std::string& name);
