#include "contacts/ui/contacts_page.h"

namespace velmo {

ContactsPage::ContactsPage(AppState& state, QWidget* parent) : QFrame(parent), state_(state) {}

} // namespace velmo
