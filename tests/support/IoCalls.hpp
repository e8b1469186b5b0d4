#pragma once

namespace support {

// Counts of read and write system calls made by this process so far (Linux counts them per
// process), or -1 each when the kernel does not report them.
struct IoCalls {
    long long reads = -1;
    long long writes = -1;
};

// Taking the figure costs one read() of its own, the same every time.
IoCalls ioCalls();

}  // namespace support
