// The agenda's alarms in the alarm window.
#include "app/ui/main_window.h"

#include "agenda/agenda_alarms.h"
#include "app/ui/tray_icon.h"
#include "events/ui/unit_alarm.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace velmo {

void TFormMain::ShowAgendaAlarm(const TAlarmNotice& notice)
{
    FormAlarm->setWindowTitle(notice.Caption);
    FormAlarm->PanelTitle->setText(notice.Title);
    FormAlarm->LabelPlace->setText(notice.Place);
    FormAlarm->MemoMessage->setPlainText(notice.Message);
    tray_->RestoreApplication();
    FormAlarm->exec();
}

} // namespace velmo
