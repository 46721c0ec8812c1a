// The three standard descriptors, made safe before the process opens anything else.
#pragma once

namespace to {

class StandardStreams {
  public:
    // Puts /dev/null, open for reading only, on each of descriptors 0, 1 and 2 that is closed.
    // A file opened later (the settings lock, a report) would otherwise take the number of a
    // closed standard output and receive what the game prints; and as /dev/null is not open for
    // writing, whatever is written to a stream that was closed still fails and is reported.
    static void Guard();
};

}  // namespace to
