// Races that lie wholly inside Qt, for the ThreadSanitizer tree. Two kinds of report are dropped;
// every other report stands:
// - every access lies in the storage of a thread's posted-event queue, as it is when the report is
//   made: a thread posting to another grows that thread's queue and the owner compacts it after
//   delivering, both inside Qt under its futex mutex, where no hook of ours reaches;
// - every access's stack is known and holds frames of the system's libraries only, none of this
//   program's or of the libraries built with it: Qt's own threads (a thread pool's bookkeeping)
//   in Qt's own code.
// KAVRIN_TSAN_KEEP_QT_REPORTS in the environment keeps them.
#pragma once

class QThreadData;

namespace kavrin::test::tsan {

// Notes the queue of a thread that receives events. Any thread; cheap when repeated.
void notePostedEventQueue(QThreadData *thread);
// A freed block that was a noted thread's data is forgotten.
void forgetPostedEventQueue(const volatile void *block);

} // namespace kavrin::test::tsan
