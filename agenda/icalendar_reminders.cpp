// The VALARMs of an event read as reminders, and written back.
#include "agenda/icalendar_reminders.h"

#include "agenda/ical_component.h"
#include "agenda/icalendar_alarm.h"
#include "agenda/icalendar_parts.h"
#include "astro/calendar.h"

namespace velmo {

namespace {

// Turns the VALARMs of an event into TReminder values and puts reminders back into an event's
// text. RemindersOf pairs each alarm's exact bytes with libical's reading of it, and ReminderOf
// takes the trigger from that reading. On the way out, WithReminders prefers the kept bytes and
// builds a component only for a reminder that has none. AlarmOf and IsLabelAlarm are a pair: the
// second recognises what the first writes, so a change to one must be made in the other.
QByteArray AlarmText(icalcomponent* alarm)
{
    const QByteArray bytes = ICalText(alarm);
    // The alarm is freed here, so a caller hands over its ownership and must not use it
    // afterwards.
    icalcomponent_free(alarm);
    return bytes;
}

// libical's own sum is an int, which a duration of some seventy years overflows.
qint64 DurationSeconds(const icaldurationtype& duration)
{
    // The casts make the sum 64 bits wide from its first product on. One week, two days and three
    // hours give ((7 + 2) * 24 + 3) * 3600 = 788400.
    const qint64 seconds = ((qint64(duration.weeks) * 7 + duration.days) * 24 + duration.hours) * 3600 +
                           qint64(duration.minutes) * 60 + duration.seconds;
    // The fields hold a length and is_neg its direction: fifteen minutes before is -900.
    return duration.is_neg ? -seconds : seconds;
}

// The reverse of DurationSeconds, without weeks: -5400 becomes a negative duration of 1 hour and
// 30 minutes.
icaldurationtype Duration(qint64 seconds)
{
    icaldurationtype duration = icaldurationtype_null_duration();
    duration.is_neg = seconds < 0;
    const qint64 length = seconds < 0 ? -seconds : seconds;
    duration.days = uint(length / SecondsPerDay);
    duration.hours = uint(length % SecondsPerDay / 3600);
    duration.minutes = uint(length % 3600 / 60);
    duration.seconds = uint(length % 60);
    return duration;
}

// The reminder of a VALARM as libical read it (nullptr: it could not), with its exact bytes.
TReminder ReminderOf(icalcomponent* alarm, QByteArrayView bytes, TICalTimeReader& times)
{
    TReminder reminder;
    // Set before anything is read, so that each early return leaves an Unread reminder that still
    // has its bytes and can be written back.
    reminder.Trigger = TTrigger::Unread;
    reminder.Source = bytes.toByteArray();
    if (!alarm || icalcomponent_isa(alarm) != ICAL_VALARM_COMPONENT)
        return reminder;
    icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
    if (icalvalue* duration = ValueOfKind(trigger, ICAL_DURATION_VALUE)) {
        icalparameter* related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
        // A trigger without RELATED counts from the start, the default in iCalendar.
        const bool fromEnd = related && icalparameter_get_related(related) == ICAL_RELATED_END;
        reminder.Trigger = fromEnd ? TTrigger::FromEnd : TTrigger::FromStart;
        reminder.OffsetSeconds = DurationSeconds(icalvalue_get_duration(duration));
        return reminder;
    }
    // Not a duration, so the trigger can only be an instant. One that gives no valid time stays
    // Unread.
    const QDateTime moment = times.Read(trigger).Time;
    if (moment.isValid()) {
        reminder.Trigger = TTrigger::At;
        reminder.Moment = moment;
    }
    return reminder;
}

// Used for both kinds of alarm built here. IsLabelAlarm compares this text with the caption again.
void AddDescription(icalcomponent* alarm, const TAppointment& item)
{
    icalcomponent_add_property(alarm, icalproperty_new_description(item.Caption.toUtf8().constData()));
}

// A reminder made here, as a VALARM that shows the subject.
icalcomponent* AlarmOfReminder(const TReminder& reminder, const TAppointment& item)
{
    icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    if (reminder.Trigger == TTrigger::At) {
        icalproperty* trigger = NewTimeProperty(ICAL_TRIGGER_PROPERTY, UtcICalTime(reminder.Moment));
        // A TRIGGER is a duration unless its VALUE says otherwise, so an instant has to name its
        // type.
        icalproperty_add_parameter(trigger, icalparameter_new_value(ICAL_VALUE_DATETIME));
        icalcomponent_add_property(alarm, trigger);
    } else {
        // The 0 only gives an empty trigger to fill: Duration takes the 64-bit offset, where
        // icaltriggertype_from_int takes an int.
        icaltriggertype when = icaltriggertype_from_int(0);
        when.duration = Duration(reminder.OffsetSeconds);
        icalproperty* trigger = icalproperty_new_trigger(when);
        icalproperty_add_parameter(
            trigger,
            icalparameter_new_related(reminder.Trigger == TTrigger::FromEnd ? ICAL_RELATED_END : ICAL_RELATED_START));
        icalcomponent_add_property(alarm, trigger);
    }
    AddDescription(alarm, item);
    return alarm;
}

} // namespace

QList<TReminder> RemindersOf(icalcomponent* event, QByteArrayView bytes, TICalTimeReader& times)
{
    // Views into `bytes`, which must outlive them; the reminders take copies.
    QList<QByteArrayView> texts;
    for (const TInnerComponent& inner : InnerComponents(bytes))
        if (inner.Name == "VALARM")
            texts.append(inner.Bytes);
    QList<icalcomponent*> read;
    for (icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT))
        read.append(alarm);
    QList<TReminder> reminders;
    for (const QByteArrayView text : texts) {
        // libical's reading of the event holds its alarms in their order; when it left one out,
        // each is read on its own.
        if (read.size() == texts.size()) {
            // Each pass appends one reminder, so the number made so far is the index of the
            // current alarm.
            reminders.append(ReminderOf(read[reminders.size()], text, times));
            continue;
        }
        const TReadableComponent readable = ReadableComponent(text);
        // The component lives for this pass only, which is enough because the reminder keeps
        // values and no pointer into it.
        const TICalComponent alarm = ParseICalendar(readable.ReadFrom(text));
        reminders.append(ReminderOf(alarm.get(), text, times));
    }
    return reminders;
}

icalcomponent* AlarmOf(const TAppointment& item, qint64 offsetSeconds)
{
    icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    // An offset of -900 gives a trigger of -PT15M. It must fit an int.
    icalproperty* trigger = icalproperty_new_trigger(icaltriggertype_from_int(int(offsetSeconds)));
    icalproperty_add_parameter(trigger, icalparameter_new_related(ICAL_RELATED_START));
    icalcomponent_add_property(alarm, trigger);
    AddDescription(alarm, item);
    return alarm;
}

bool IsLabelAlarm(icalcomponent* event, const QList<TReminder>& reminders, const TAppointment& item)
{
    // The label gives one alarm, counted from the start, so any other list is settled without
    // looking at the component.
    if (reminders.size() != 1 || reminders[0].Trigger != TTrigger::FromStart)
        return false;
    const std::optional<qint64> offset = AlarmOffsetSeconds(item);
    icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
    // Three properties in all, with the action, trigger and description each found below, means
    // one of each and no room for a repeat or another program's line.
    if (!offset || *offset != reminders[0].OffsetSeconds || !alarm ||
        icalcomponent_count_properties(alarm, ICAL_ANY_PROPERTY) != 3 ||
        icalcomponent_get_first_component(alarm, ICAL_ANY_COMPONENT))
        return false;
    icalproperty* action = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY);
    icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
    icalproperty* description = icalcomponent_get_first_property(alarm, ICAL_DESCRIPTION_PROPERTY);
    // The one parameter allowed is room for the RELATED that AlarmOf writes; a trigger without it
    // is accepted too.
    return action && icalproperty_get_action(action) == ICAL_ACTION_DISPLAY && trigger &&
           icalproperty_count_parameters(trigger) <= 1 && description &&
           PropertyText(description) == item.Caption;
}

QByteArray WithReminders(QByteArray event, const TAppointment& item)
{
    QByteArray alarms;
    for (const TReminder& reminder : item.Reminders) {
        // A source without a line end gets one, or the next BEGIN or END line would be joined to
        // its last line. An Unread reminder without a source has nothing to write and is left out.
        if (!reminder.Source.isEmpty())
            alarms += reminder.Source.endsWith('\n') ? reminder.Source : reminder.Source + "\r\n";
        else if (reminder.Trigger != TTrigger::Unread)
            alarms += AlarmText(AlarmOfReminder(reminder, item));
    }
    // The last match is the event's own end, even if its text holds the same words earlier. The
    // alarms go in together, in the order of the item's reminders.
    if (!alarms.isEmpty())
        event.insert(event.lastIndexOf("END:VEVENT"), alarms);
    return event;
}

} // namespace velmo
