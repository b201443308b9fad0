// The scheduler: navigator and views.
#include "agenda/ui/scheduler.h"

namespace velmo {

TScheduler::TScheduler(TAgendaStorage& storage, QWidget* parent) : QWidget(parent) {}
TScheduler::~TScheduler() = default;

} // namespace velmo
