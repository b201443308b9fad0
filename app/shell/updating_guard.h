#pragma once
// Sets the day view's Updating flag for a scope and gives it back its previous value when the
// scope ends, also on an error.
namespace velmo {

class TUpdatingGuard {
public:
    explicit TUpdatingGuard(bool& updating) : updating_(updating), previous_(updating) { updating_ = true; }
    ~TUpdatingGuard() { updating_ = previous_; }
    TUpdatingGuard(const TUpdatingGuard&) = delete;
    TUpdatingGuard& operator=(const TUpdatingGuard&) = delete;

private:
    bool& updating_;
    bool previous_;
};

} // namespace velmo
