#pragma once
// While the results file is being prepared (an older file's kept tables filled, which takes
// minutes on a big one), every request is answered at once that the site is not ready yet,
// instead of waiting unanswered on the socket.
struct MHD_Daemon;

namespace site {

class StartingFront {
public:
    StartingFront() = default;
    ~StartingFront();
    StartingFront(const StartingFront&) = delete;
    StartingFront& operator=(const StartingFront&) = delete;

    // Answers on the listening socket fd until take(); false when it cannot.
    bool serve(int fd);
    // Stops answering and hands the listening socket back (-1 when it was not serving).
    int take();

private:
    MHD_Daemon* daemon_ = nullptr;
    int fd_ = -1;
};

} // namespace site
