#include "support/IoCalls.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <sstream>
#include <string>

namespace support {

IoCalls ioCalls() {
    // One read() into a buffer large enough for the whole file, so that taking the figure costs
    // the same every time.
    const int fd = ::open("/proc/self/io", O_RDONLY);
    if (fd < 0) return {};
    char buffer[4096];
    const ssize_t size = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (size <= 0) return {};
    IoCalls calls;
    std::istringstream lines(std::string(buffer, std::size_t(size)));
    std::string name;
    long long value = 0;
    while (lines >> name >> value) {
        if (name == "syscr:") calls.reads = value;
        if (name == "syscw:") calls.writes = value;
    }
    return calls;
}

}  // namespace support
