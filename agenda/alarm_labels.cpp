// The alarm choices and their moments.
#include "agenda/alarm_labels.h"

namespace velmo {

const QList<TAlarmLabel>& AlarmLabels()
{
    static const QList<TAlarmLabel> labels{
        {QStringLiteral("Aucune alarme"), std::nullopt, TAlarmRule::None, 0},
        {QStringLiteral("A l'heure exacte"), 0xFC9684, TAlarmRule::BeforeStart, 0},
        {QStringLiteral("15 min avant"), 0x849EE4, TAlarmRule::BeforeStart, 15},
        {QStringLiteral("30 min avant"), 0xA4DE64, TAlarmRule::BeforeStart, 30},
        {QStringLiteral("1 h avant"), 0xE4E6D4, TAlarmRule::BeforeStart, 60},
        {QStringLiteral("2 h avant"), 0xFCB674, TAlarmRule::BeforeStart, 120},
        {QStringLiteral("4 h avant"), 0x84EEF4, TAlarmRule::BeforeStart, 240},
        {QStringLiteral("à 8 h"), 0xD4CE84, TAlarmRule::AtHour, 8 * 60},
        {QStringLiteral("à midi"), 0xC4A6F4, TAlarmRule::AtHour, 12 * 60},
        {QStringLiteral("à 16 h"), 0xA4CEC4, TAlarmRule::AtHour, 16 * 60},
        {QStringLiteral("à 20 h"), 0xFCE674, TAlarmRule::AtHour, 20 * 60},
    };
    return labels;
}

int AlarmLabelIndex(const std::optional<TRgb>& color)
{
    if (!color)
        return 0;
    const QList<TAlarmLabel>& labels = AlarmLabels();
    for (int i = 1; i < labels.size(); ++i)
        if (*labels[i].Color == (*color & 0xFFFFFF))
            return i;
    return 1;
}

std::optional<QDateTime> AlarmTime(const TAppointment& occurrence)
{
    const TAlarmLabel& label = AlarmLabels()[AlarmLabelIndex(occurrence.LabelColor)];
    switch (label.Rule) {
    case TAlarmRule::None:
        return std::nullopt;
    case TAlarmRule::BeforeStart:
        return occurrence.Start.addSecs(-60LL * label.Minutes);
    case TAlarmRule::AtHour:
        return QDateTime(occurrence.Start.date(), QTime(label.Minutes / 60, label.Minutes % 60),
                         occurrence.Start.timeZone());
    }
    return std::nullopt;
}

} // namespace velmo
