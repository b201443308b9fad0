#include "app/shell/recovery_copy.h"

#include "common/errors/error.h"
#include "common/file_bytes.h"

#include <QFile>
#include <QFileInfo>

namespace velmo {

namespace {

const QByteArray Heading = "VELMO-RECUPERATION 1";
const QByteArray DatePrefix = "Date:";
const QByteArray SettingsSection = "[velmo.ini]";
const QByteArray ContactsAddedSection = "[contacts.dat +]";
const QByteArray ContactsRemovedSection = "[contacts.dat -]";
const QByteArray AgendaSection = "[scheduler.dat]";
const QByteArray AgendaRemovedSection = "[scheduler.dat -]";
// Every line of a section begins with it, so that no line of the data can pass for a heading.
constexpr char LineMark = '|';
const QByteArray CrLf = "\r\n";

void AppendSection(QByteArray& out, const QByteArray& heading, const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    out += heading + CrLf;
    for (const QString& line : lines)
        out += LineMark + line.toUtf8() + CrLf;
}

QStringList LinesOf(const QByteArray& text)
{
    QStringList lines;
    for (const QByteArray& line : text.split('\n'))
        lines << QString::fromUtf8(line.endsWith('\r') ? line.chopped(1) : line);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

[[noreturn]] void NotACopy()
{
    throw EVelmoError(TErrorCode::TextUnreadable);
}

QString Count(qsizetype n, const char* one, const char* many)
{
    return QString::number(n) + u' ' + QString::fromUtf8(n == 1 ? one : many);
}

} // namespace

bool TRecoveryCopy::IsEmpty() const
{
    return Settings.isEmpty() && ContactsAdded.isEmpty() && ContactsRemoved.isEmpty() && AgendaChanged.isEmpty() &&
           AgendaRemoved.isEmpty();
}

TRecoveryCopy CombinedRecoveryCopies(const TRecoveryCopy& earlier, const TRecoveryCopy& later)
{
    TRecoveryCopy both = later;
    both.Settings = earlier.Settings + later.Settings;
    both.ContactsAdded = earlier.ContactsAdded + later.ContactsAdded;
    both.ContactsRemoved = earlier.ContactsRemoved + later.ContactsRemoved;
    both.AgendaChanged = earlier.AgendaChanged + later.AgendaChanged;
    both.AgendaRemoved = earlier.AgendaRemoved + later.AgendaRemoved;
    return both;
}

QString RecoveryCopyPath(const QString& programFolder)
{
    return programFolder + QStringLiteral("velmo-recuperation.txt");
}

void WriteRecoveryCopy(const QString& path, const TRecoveryCopy& copy)
{
    QByteArray out = Heading + CrLf;
    out += DatePrefix + copy.Written.toUTC().toString(Qt::ISODate).toLatin1() + CrLf;
    AppendSection(out, SettingsSection, copy.Settings);
    AppendSection(out, ContactsAddedSection, copy.ContactsAdded);
    AppendSection(out, ContactsRemovedSection, copy.ContactsRemoved);
    AppendSection(out, AgendaSection, LinesOf(copy.AgendaChanged));
    AppendSection(out, AgendaRemovedSection, copy.AgendaRemoved);
    ReplaceFileBytes(path, out, TFileAccess::Private);
}

std::optional<TRecoveryCopy> ReadRecoveryCopy(const QString& path)
{
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return std::nullopt;
    const QStringList lines = LinesOf(ReadFileBytes(path));
    if (lines.size() < 2 || lines[0] != QString::fromLatin1(Heading) || !lines[1].startsWith(QString::fromLatin1(DatePrefix)))
        NotACopy();
    TRecoveryCopy copy;
    copy.Written = QDateTime::fromString(lines[1].mid(DatePrefix.size()), Qt::ISODate);
    QStringList agenda;
    QStringList* section = nullptr;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QLatin1Char(LineMark))) {
            if (!section)
                NotACopy();
            section->append(line.mid(1));
            continue;
        }
        const QByteArray heading = line.toUtf8();
        section = heading == SettingsSection          ? &copy.Settings
                  : heading == ContactsAddedSection   ? &copy.ContactsAdded
                  : heading == ContactsRemovedSection ? &copy.ContactsRemoved
                  : heading == AgendaSection          ? &agenda
                  : heading == AgendaRemovedSection   ? &copy.AgendaRemoved
                                                      : nullptr;
        if (!section)
            NotACopy();
    }
    for (const QString& line : agenda)
        copy.AgendaChanged += line.toUtf8() + CrLf;
    return copy;
}

QString SetRecoveryCopyAside(const QString& path)
{
    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = info.path() + u'/' + info.completeBaseName() + u'-' + stamp + QStringLiteral(".txt");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = info.path() + u'/' + info.completeBaseName() + u'-' + stamp + u'-' + QString::number(n) + QStringLiteral(".txt");
    // Qt's rename never replaces a file that took the new name meanwhile.
    if (!QFile::rename(path, aside))
        throw EFileError(TErrorCode::FileUnwritable, aside, TFileProblem::WriteFailed);
    return QFileInfo(aside).fileName();
}

QString DescribeRecoveryCopy(const TRecoveryCopy& copy, int agendaItems)
{
    QStringList parts;
    if (!copy.Settings.isEmpty())
        parts << QStringLiteral("des paramètres");
    if (!copy.ContactsAdded.isEmpty())
        parts << Count(copy.ContactsAdded.size(), "contact ajouté ou modifié", "contacts ajoutés ou modifiés");
    if (!copy.ContactsRemoved.isEmpty() && copy.ContactsRemoved.size() > copy.ContactsAdded.size())
        parts << Count(copy.ContactsRemoved.size() - copy.ContactsAdded.size(), "contact supprimé", "contacts supprimés");
    if (agendaItems > 0)
        parts << Count(agendaItems, "rendez-vous", "rendez-vous");
    if (parts.isEmpty())
        return {};
    const QString last = parts.takeLast();
    return parts.isEmpty() ? last : parts.join(QStringLiteral(", ")) + QStringLiteral(" et ") + last;
}

} // namespace velmo
