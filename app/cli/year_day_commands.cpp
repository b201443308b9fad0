// velmo year and velmo day: the year list and the day's text of a program folder's celebrations,
// with the birthdays of its address book as the window shows them.
#include "app/cli/commands.h"

#include "app/cli/command_line.h"
#include "common/errors/error_message.h"
#include "common/text_file.h"
#include "contacts/contact_birthdays.h"
#include "events/day_celebrations.h"
#include "events/folder_celebrations.h"
#include "events/reminders.h"

#include <QFileInfo>

#include <ostream>

namespace velmo {

namespace {

const char* const YearUsage = "usage : velmo year AAAA [--folder DOSSIER]";
const char* const DayUsage = "usage : velmo day --date AAAA-MM-JJ [--folder DOSSIER]";

int ParseYear(const std::string& text)
{
    int year = 0;
    if (text.size() > 4 || !ParseWholeNumber(text, year) || year < 1)
        RefuseCommandLine("année invalide « " + text + " » (attendu : 1 à 9999)");
    return year;
}

void WriteLines(std::ostream& out, const QStringList& lines)
{
    for (const QString& line : lines)
        out << line.toStdString() << '\n';
}

// One line on err for each event file that could not be read; the others are used.
void WarnLeftOutFiles(const std::string& command, const QList<TEventFileFailure>& failures, std::ostream& err)
{
    for (const TEventFileFailure& failure : failures)
        err << "velmo " << command << " : " << failure.Message.toStdString() << " (fichier ignoré)\n";
}

// The event lines of the folder and of the birthdays of its address book ("contacts.dat"). An event
// file or a book that cannot be read is left out, with one line on err, and the lines are incomplete.
QStringList CelebratedLines(const std::string& command, const QString& folder, const TFolderCelebrations& data,
                            std::ostream& err, bool& incomplete)
{
    WarnLeftOutFiles(command, data.EventFileFailures, err);
    incomplete = !data.EventFileFailures.isEmpty();
    QStringList lines = data.EventLines;
    const QString book = folder + QStringLiteral("contacts.dat");
    if (!QFileInfo::exists(book))
        return lines;
    try {
        for (const TContactBirthday& birthday : ContactBirthdays(ReadTextLines(book)))
            lines << BirthdayLine(birthday.Name, birthday.Month, birthday.Day, birthday.Year);
    } catch (const std::exception& error) {
        err << "velmo " << command << " : " << ErrorMessage(error) << " (carnet d'adresses ignoré)\n";
        incomplete = true;
    }
    return lines;
}

// A list made without some event file is written all the same, but the status tells that it is
// incomplete.
int WithLeftOutFiles(int status, bool incomplete)
{
    return status == ExitSuccess && incomplete ? ExitFailure : status;
}

} // namespace

int RunYearCommand(const std::vector<std::string>& args, const TFolderPlaces& places, std::ostream& out, std::ostream& err)
{
    bool incomplete = false;
    const int status = RunCommand("year", out, err, [&] {
        const TCommandLine line = ParseCommandLine(args, {{"--folder"}}, 1);
        if (line.Help) {
            out << YearUsage << "\n  liste des évènements de l'année, comme l'onglet « Fêtes » la montre au 1er janvier\n";
            return;
        }
        if (line.Positional.empty())
            RefuseCommandLine(YearUsage);
        const int year = ParseYear(line.Positional.front());
        const QString folder = OpenProgramFolder(line, places).Path;
        const TFolderCelebrations data = LoadFolderCelebrations(folder);
        const QStringList lines = CelebratedLines("year", folder, data, err, incomplete);
        const TDateTime day = EncodeCivilDate(year, 1, 1);
        WriteLines(out, ComputeDayCelebrations(day, lines, data.FirstNames, data.Settings).YearList);
    });
    return WithLeftOutFiles(status, incomplete);
}

int RunDayCommand(const std::vector<std::string>& args, const TFolderPlaces& places, std::ostream& out, std::ostream& err)
{
    bool incomplete = false;
    const int status = RunCommand("day", out, err, [&] {
        const TCommandLine line = ParseCommandLine(args, {{"--date"}, {"--folder"}});
        if (line.Help) {
            out << DayUsage << "\n  texte du jour : fêtes des prénoms, évènements et prochains évènements\n";
            return;
        }
        if (!line.Has("--date"))
            RefuseCommandLine(DayUsage);
        const TDateTime day = ParseIsoDay("--date", line.Value("--date"), 1, 9999);
        const QString folder = OpenProgramFolder(line, places).Path;
        const TFolderCelebrations data = LoadFolderCelebrations(folder);
        const QStringList lines = CelebratedLines("day", folder, data, err, incomplete);
        out << ComputeDayCelebrations(day, lines, data.FirstNames, data.Settings).DayText.toStdString();
    });
    return WithLeftOutFiles(status, incomplete);
}

} // namespace velmo
