#pragma once
// The application object: an exception that escapes an event handler ends up here, is shown in the
// standard error box with its message, and the program goes on.
#include <QApplication>
#include <exception>

#include <functional>

namespace velmo {

// Runs one event dispatch; an exception escaping it is shown in the standard error box with its
// message and the dispatch counts as not handled.
bool DispatchGuarded(const std::function<bool()>& dispatch);

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace velmo
