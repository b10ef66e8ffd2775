#pragma once

namespace support {

/// While one lives, the system refuses every new thread of the process but Qt's own, as at a limit of
/// threads or processes: `pthread_create` fails with EAGAIN. Only a test program that links
/// `refused_threads` has it.
class RefusedThreads {
public:
    RefusedThreads();
    ~RefusedThreads();
    RefusedThreads(const RefusedThreads&) = delete;
    RefusedThreads& operator=(const RefusedThreads&) = delete;
};

/// The threads of ours that the process started so far, Qt's own aside.
[[nodiscard]] int StartedThreads();

} // namespace support
