// The signals that ask a run to end (SIGTERM from a session's end or a supervisor, SIGINT from
// the terminal, SIGHUP when the terminal goes away) end it as the window's close button does:
// the frame loop notices, and the run quits cleanly, saving and reporting.
#pragma once

namespace to {

class StopSignals {
  public:
    // Catches the three signals, leaving alone any that the process was started with ignored
    // (a background job's SIGINT, nohup's SIGHUP: whoever started us meant that). Also ignores
    // SIGPIPE, so that an output whose reader went away is a failed write, reported, rather
    // than a silent death. A second signal of the same kind ends the run at once.
    static void Install();
    // The signal that asked the run to end; 0 while none has.
    static int Received();
    // Forgets a received signal (tests).
    static void Clear();
};

}  // namespace to
