#pragma once
// Runs curl transfers from the Qt event loop: curl's multi interface does the work each time one of
// the sockets it waits on is ready (QSocketNotifier) or its next time-out falls due (QTimer). A
// transfer waits in a local event loop that leaves out user input, so that the window repaints
// while the user cannot start anything else.
#include <QObject>
#include <QTimer>

#include <curl/curl.h>

#include <map>

class QEventLoop;
class QSocketNotifier;

namespace velmo {

class TCurlEventLoop : public QObject {
    Q_OBJECT
public:
    TCurlEventLoop();
    ~TCurlEventLoop() override;
    TCurlEventLoop(const TCurlEventLoop&) = delete;
    TCurlEventLoop& operator=(const TCurlEventLoop&) = delete;

    // Performs the transfer set up on the handle and returns its result once it ended.
    CURLcode Run(CURL* easy);

private:
    struct TWatch {
        QSocketNotifier* Read = nullptr;
        QSocketNotifier* Write = nullptr;
    };

    void Perform();
    void WatchWhatCurlWaitsFor();
    void Watch(int socket, bool read, bool write);

    CURLM* multi_;
    QTimer timer_;
    std::map<int, TWatch> watches_;
    CURL* running_ = nullptr;
    CURLcode result_ = CURLE_OK;
    QEventLoop* loop_ = nullptr;
};

} // namespace velmo
