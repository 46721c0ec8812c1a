// How long the process has lived, from the kernel's own record of when it started: start-up
// figures then include what runs before main (loading and linking the libraries).
#pragma once

namespace to {

class ProcessAge {
  public:
    // Milliseconds since the process started; the kernel keeps that start in clock ticks (10 ms
    // on most systems), so the figure may be up to a tick high. Negative when /proc cannot say.
    static double Milliseconds();
};

}  // namespace to
