#include "explorer/start_tasks.h"

#if ZANDREL_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

CStartTask::CStartTask(void (*work)()) : m_thread(work) {}

CStartTask::~CStartTask() { Wait(); }

void CStartTask::Wait() {
  if (m_thread.joinable()) m_thread.join();
}

void ReadFontConfiguration() {
#if ZANDREL_FONTCONFIG
  // The configuration read becomes the process's current one, which Qt's
  // own FcInit then finds loaded.
  static_cast<void>(FcInit());
#endif
}
