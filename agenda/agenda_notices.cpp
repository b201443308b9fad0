// The agenda's sentences about its file.
#include "agenda/agenda_notices.h"

#include "agenda/icalendar_parts.h"

#include <algorithm>

namespace velmo {
namespace {

// The copies, or the properties, named in a notice; more are counted only.
constexpr int NamedCopies = 3;

QString Quoted(const QString& text)
{
    // Every caller gives the quoted text to the multi-argument arg() or appends it, so a caption
    // or file name that holds "%1" is never taken for a place marker of the surrounding sentence.
    return QStringLiteral("« %1 »").arg(text);
}

// The sentence on the properties held back, ending with what became of one and of several.
QString HeldNotice(const QString& fileName, const QList<THeldProperty>& held, const QString& one, const QString& several)
{
    if (held.isEmpty())
        return QString();
    QStringList named;
    // The min keeps first() within its precondition, a count no larger than the list. The form of
    // two arguments puts name and caption in at once, so a "%2" inside one of them stays as it is.
    for (const THeldProperty& property : held.first(std::min<qsizetype>(NamedCopies, held.size())))
        named << (property.Caption.isEmpty() ? QStringLiteral("%1 d'un rendez-vous sans titre").arg(QString::fromLatin1(property.Name))
                                             : QStringLiteral("%1 de %2").arg(QString::fromLatin1(property.Name), Quoted(property.Caption)));
    // The mark is joined like a fourth name: five properties held give "A, B, C, …", while the
    // sentence still counts 5.
    if (held.size() > NamedCopies)
        named << QStringLiteral("…");
    // The shift turns bytes into whole mebibytes, so 1048576 shows as 1 and a remainder is
    // dropped. The names go in last because they hold text from the file, which a later arg()
    // would search for markers.
    const QString why = QStringLiteral("plus de %1 Mo ou de %2 paramètres : %3")
                            .arg(MaxPropertyBytes >> 20)
                            .arg(MaxPropertyParameters)
                            .arg(named.join(QStringLiteral(", ")));
    if (held.size() == 1)
        return QStringLiteral("1 propriété de %1 est trop grande pour être lue (%2) ; %3.").arg(Quoted(fileName), why, one);
    return QStringLiteral("%1 propriétés de %2 sont trop grandes pour être lues (%3) ; %4.")
        .arg(held.size())
        .arg(Quoted(fileName), why, several);
}

// The sentence on the events not read, ending with what became of one and of several.
QString UnreadNotice(const QString& fileName, const QStringList& reasons, const QString& one, const QString& several)
{
    // The count comes from all the reasons, one for each event, and only the parenthesis uses the
    // distinct ones: the reasons A, B, A give "3 rendez-vous" and "(A, B)". The list must hold at
    // least one reason, as an empty one would be told as 0 events.
    QStringList distinct = reasons;
    distinct.removeDuplicates();
    const QString why = distinct.join(QStringLiteral(", "));
    if (reasons.size() == 1)
        return QStringLiteral("1 rendez-vous de %1 n'a pas pu être lu (%2) ; %3.").arg(Quoted(fileName), why, one);
    return QStringLiteral("%1 rendez-vous de %2 n'ont pas pu être lus (%3) ; %4.")
        .arg(reasons.size())
        .arg(Quoted(fileName), why, several);
}

// The name of a kept component, from its BEGIN line.
QByteArray BlockName(const QByteArray& block)
{
    TContentLines lines(block);
    if (!lines.Next())
        return QByteArray();
    const QByteArray& begin = lines.Unfolded();
    // Upper case lets the comparisons of WordsOf and the test for "VEVENT" work on a line such as
    // "BEGIN:vtodo". Without a colon, indexOf gives -1 and the whole line is the name.
    return begin.sliced(begin.indexOf(':') + 1).trimmed().toUpper();
}

// The French words for one kind of component, with the gender that the participle "importé" has to
// agree with.
struct TComponentWords {
    QString One;
    QString Several;
    bool Feminine;
};

TComponentWords WordsOf(const QByteArray& component)
{
    if (component == "VTODO")
        return {QStringLiteral("tâche"), QStringLiteral("tâches"), true};
    if (component == "VJOURNAL")
        return {QStringLiteral("note de journal"), QStringLiteral("notes de journal"), true};
    if (component == "VFREEBUSY")
        return {QStringLiteral("plage de disponibilité"), QStringLiteral("plages de disponibilité"), true};
    // Any other name ends here, the empty one of a block without a line too, and counts as
    // masculine.
    return {QStringLiteral("autre élément"), QStringLiteral("autres éléments"), false};
}

} // namespace

QString UnreadAppointmentsNotice(const QString& fileName, const QStringList& reasons)
{
    return UnreadNotice(fileName, reasons, QStringLiteral("il reste dans le fichier"), QStringLiteral("ils restent dans le fichier"));
}

// Builds up to two sentences, one on the events and one on the other components, and joins them
// with a space. Either may be missing, and with neither the result is empty.
QString LeftOutOfImportNotice(const QString& fileName, const TKeptParts& kept)
{
    QStringList told;
    if (!kept.UnreadReasons.isEmpty())
        told << UnreadNotice(fileName, kept.UnreadReasons, QStringLiteral("il n'est pas importé"),
                             QStringLiteral("ils ne sont pas importés"));
    // The other components, by kind, in the order of the file.
    QList<std::pair<QByteArray, int>> kinds;
    for (const QByteArray& block : kept.Blocks) {
        const QByteArray name = BlockName(block);
        if (name == "VEVENT")
            continue; // an event not read, told above
        // A plain list searched from its start keeps the kinds in the order they were first met,
        // which a hash would lose. There are few kinds, so the search stays short.
        auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const auto& counted) { return counted.first == name; });
        if (kind == kinds.end())
            kinds.append({name, 1});
        else
            ++kind->second;
    }
    if (kinds.isEmpty())
        return told.join(u' ');
    QStringList counted;
    bool feminine = true;
    int total = 0;
    for (const auto& [name, count] : kinds) {
        const TComponentWords words = WordsOf(name);
        counted << QStringLiteral("%1 %2").arg(count).arg(count == 1 ? words.One : words.Several);
        // A French participle is feminine only when everything it covers is, so a single masculine
        // kind turns the whole sentence masculine. Three VTODO and one VJOURNAL make a total of 4
        // and end with "ne sont pas importées".
        feminine = feminine && words.Feminine;
        total += count;
    }
    // At least one kind is there, so last() has an element. Three of them read "a, b et c", two
    // read "a et b".
    const QString list = counted.size() == 1 ? counted[0] : counted.sliced(0, counted.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ") + counted.last();
    // The number of components decides between singular and plural, not the number of kinds: two
    // tasks are one kind but take the plural.
    const QString verb = total == 1 ? (feminine ? QStringLiteral("n'est pas importée") : QStringLiteral("n'est pas importé"))
                                    : (feminine ? QStringLiteral("ne sont pas importées") : QStringLiteral("ne sont pas importés"));
    told << QStringLiteral("%1 de %2 %3 : l'agenda ne tient que des rendez-vous.").arg(list, Quoted(fileName), verb);
    return told.join(u' ');
}

QString HeldPropertiesNotice(const QString& fileName, const QList<THeldProperty>& held)
{
    return HeldNotice(fileName, held, QStringLiteral("elle reste dans le fichier"), QStringLiteral("elles restent dans le fichier"));
}

QString HeldImportNotice(const QString& fileName, const QList<THeldProperty>& held)
{
    return HeldNotice(fileName, held, QStringLiteral("elle n'est pas importée"), QStringLiteral("elles ne sont pas importées"));
}

QString MergeNotice(const QString& fileName, const TAgendaMerge& merge)
{
    QStringList done;
    // A count of zero adds no words. "rendez-vous" is the same in singular and plural, so one
    // wording is enough here, unlike "supprimé" below.
    if (merge.Taken > 0)
        done << QStringLiteral("%1 rendez-vous repris").arg(merge.Taken);
    if (merge.Removed > 0)
        done << (merge.Removed == 1 ? QStringLiteral("1 supprimé") : QStringLiteral("%1 supprimés").arg(merge.Removed));
    if (!merge.Copies.isEmpty()) {
        QStringList named;
        for (const QString& copy : merge.Copies.first(std::min<qsizetype>(NamedCopies, merge.Copies.size())))
            named << Quoted(copy);
        if (merge.Copies.size() > NamedCopies)
            named << QStringLiteral("…");
        // The total goes in alone first, as digits cannot form a marker; the names of the copies
        // come with the last call.
        done << QStringLiteral("%1 en conflit %2 en double (%3)")
                    .arg(merge.Copies.size())
                    .arg(merge.Copies.size() == 1 ? QStringLiteral("gardé") : QStringLiteral("gardés"),
                         named.join(QStringLiteral(", ")));
    }
    const QString changed = QStringLiteral("%1 a été modifié par un autre programme").arg(Quoted(fileName));
    // The change by the other program is told even when the merge altered nothing in the agenda.
    if (done.isEmpty())
        return changed + QStringLiteral(" ; aucun rendez-vous n'en est changé.");
    return changed + QStringLiteral(" : ") + done.join(QStringLiteral(", ")) + u'.';
}

} // namespace velmo
