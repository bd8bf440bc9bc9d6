#include "explorer/font_preload.h"

#if ZANDREL_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

// FcInit makes the configuration it reads the process's current one, which
// Qt's own FcInit then finds loaded. Two threads asking at once would each
// read it (fontconfig keeps one and drops the other), so the window waits
// for this one first.
CFontPreload::CFontPreload() {
#if ZANDREL_FONTCONFIG
  m_reader = std::thread([] { static_cast<void>(FcInit()); });
#endif
}

CFontPreload::~CFontPreload() { Wait(); }

void CFontPreload::Wait() {
  if (m_reader.joinable()) m_reader.join();
}
