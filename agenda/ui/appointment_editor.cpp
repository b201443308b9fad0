// The editor's entry points through their hooks; the dialog itself comes with the editor's own
// sources.
#include "agenda/ui/appointment_editor.h"

namespace velmo {

namespace {

TAppointmentEditor::THook& EditHook()
{
    static TAppointmentEditor::THook hook;
    return hook;
}

TOccurrenceChoiceHook& ChoiceHook()
{
    static TOccurrenceChoiceHook hook;
    return hook;
}

} // namespace

TAppointmentEditor::~TAppointmentEditor() = default;

TEditResult TAppointmentEditor::Edit(QWidget*, const TAppointment& appointment, const QTimeZone&, bool occurrenceOnly)
{
    return EditHook() ? EditHook()(appointment, occurrenceOnly) : TEditResult();
}

void TAppointmentEditor::SetHook(THook hook)
{
    EditHook() = std::move(hook);
}

TOccurrenceChoice AskOccurrenceOrSeries(QWidget*, const QString& question)
{
    return ChoiceHook() ? ChoiceHook()(question) : TOccurrenceChoice::Cancel;
}

void SetOccurrenceChoiceHook(TOccurrenceChoiceHook hook)
{
    ChoiceHook() = std::move(hook);
}

} // namespace velmo
