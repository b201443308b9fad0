// Two versions of the agenda made one.
#include "agenda/agenda_merge.h"

#include "agenda/agenda_storage.h"
#include "common/file_stamp.h"

#include <QSet>

namespace velmo {
namespace {

// The merged agenda being made.
class TMerged {
public:
    explicit TMerged(TAgendaMerge& merge) : merge_(merge) {}

    // The version of `from`, with its text.
    void Take(const TAppointment& item, const TAgendaContent& from)
    {
        const QString key = AppointmentKey(item);
        merge_.Content.Appointments.append(item);
        const auto text = from.Texts.constFind(key);
        if (text != from.Texts.cend())
            merge_.Content.Texts.insert(key, *text);
    }
    // A copy of the version that lost, made at the end.
    void Copy(const TAppointment& loser, const TAgendaContent& from)
    {
        copies_.append({ConflictCopy(loser), from.Texts.value(AppointmentKey(loser)).CarriedLines});
        merge_.Copies.append(copies_.last().first.Caption);
    }
    void AddCopies()
    {
        for (const auto& [copy, unread] : copies_) {
            merge_.Content.Appointments.append(copy);
            if (!unread.isEmpty())
                merge_.Content.Texts.insert(AppointmentKey(copy), TAppointmentText{QByteArray(), unread});
        }
    }

private:
    TAgendaMerge& merge_;
    QList<std::pair<TAppointment, QList<QByteArray>>> copies_;
};

// Whether the appointment's text is not the one the base saw.
bool ChangedFrom(const TAgendaBase& base, const TAgendaContent& side, const QString& key)
{
    const auto text = side.Texts.constFind(key);
    const auto seen = base.constFind(key);
    return seen == base.cend() || text == side.Texts.cend() || text->Source.isEmpty() ||
           ContentHash(text->Source) != *seen;
}

// An occurrence changed alone whose series one side deleted while the other changed it: kept as an
// appointment of its own, as a conflict's copy is, rather than naming a series that is gone.
void KeepOrphansAlone(TAgendaMerge& merge)
{
    QSet<QString> series;
    for (const TAppointment& item : merge.Content.Appointments)
        if (!item.IsOverride())
            series.insert(item.Uid);
    for (TAppointment& item : merge.Content.Appointments) {
        if (!item.IsOverride() || series.contains(item.Uid))
            continue;
        const QString key = AppointmentKey(item);
        const TAppointmentText text = merge.Content.Texts.take(key);
        item = ConflictCopy(item);
        if (!text.CarriedLines.isEmpty())
            merge.Content.Texts.insert(AppointmentKey(item), TAppointmentText{QByteArray(), text.CarriedLines});
        merge.Copies.append(item.Caption);
        merge.OursKept = true;
    }
}

} // namespace

bool OursWins(const TAppointment& ours, const TAppointment& theirs)
{
    if (ours.Sequence != theirs.Sequence)
        return ours.Sequence > theirs.Sequence;
    if (ours.LastModified.isValid() != theirs.LastModified.isValid())
        return ours.LastModified.isValid();
    return !(theirs.LastModified > ours.LastModified);
}

TAppointment ConflictCopy(const TAppointment& loser)
{
    TAppointment copy = loser;
    copy.Uid = NewAppointmentUid();
    copy.RecurrenceId = QDateTime();
    copy.Caption += QStringLiteral(" (conflit)");
    return copy;
}

TAgendaMerge MergeAgendas(const TAgendaContent& ours, const TAgendaBase& base, const TAgendaContent& theirs)
{
    TAgendaMerge merge;
    merge.Content.Kept = theirs.Kept;
    TMerged merged(merge);
    const QHash<QString, qsizetype> oursIndex = AppointmentIndex(ours.Appointments);
    const QHash<QString, qsizetype> theirsIndex = AppointmentIndex(theirs.Appointments);

    for (const TAppointment& their : theirs.Appointments) {
        const QString key = AppointmentKey(their);
        const bool there = ChangedFrom(base, theirs, key);
        const auto mine = oursIndex.constFind(key);
        if (mine == oursIndex.cend()) {
            if (there) { // added there, or changed there and deleted here
                merged.Take(their, theirs);
                ++merge.Taken;
            } else { // deleted here
                merge.OursKept = true;
            }
            continue;
        }
        const TAppointment& our = ours.Appointments[*mine];
        const bool here = ChangedFrom(base, ours, key);
        if (!here) {
            merged.Take(their, theirs);
            merge.Taken += there ? 1 : 0;
        } else if (!there) {
            merged.Take(our, ours);
            merge.OursKept = true;
        } else if (SameContent(our, their)) {
            merged.Take(their, theirs);
        } else {
            const bool oursWin = OursWins(our, their);
            merged.Take(oursWin ? our : their, oursWin ? ours : theirs);
            merged.Copy(oursWin ? their : our, oursWin ? theirs : ours);
            merge.OursKept = true;
        }
    }
    for (const TAppointment& our : ours.Appointments) {
        const QString key = AppointmentKey(our);
        if (theirsIndex.contains(key))
            continue;
        if (base.contains(key) && !ChangedFrom(base, ours, key)) { // deleted there
            ++merge.Removed;
            continue;
        }
        merged.Take(our, ours); // added here, or changed here and deleted there
        merge.OursKept = true;
    }
    merged.AddCopies();
    KeepOrphansAlone(merge);
    return merge;
}

} // namespace velmo
