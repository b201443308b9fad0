#pragma once
// The contacts tab: the searchable grid of the address book, the fields of the selected contact,
// postal codes, letters and vCard files.
#include "app/shell/app_state.h"

#include <QFrame>

namespace velmo {

class ContactsPage : public QFrame {
    Q_OBJECT
public:
    ContactsPage(AppState& state, QWidget* parent = nullptr);

private:
    AppState& state_;
};

} // namespace velmo
