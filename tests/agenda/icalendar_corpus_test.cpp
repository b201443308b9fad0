// The agenda against calendars written by other programs (data/corpus/, SOURCES.md): for each
// file, its occurrences as a second reader finds them (X.expected) and as libical's own iterator
// does, everything it holds written back, unchanged and anew, and each of its alarms. A new case is
// a new file. The cases of KNOWN_GAPS.md are skipped with their reason, and fail once they pass,
// so that their line goes.
#include "agenda/agenda_storage.h"
#include "agenda/corpus_files.h"
#include "agenda/corpus_libical.h"
#include "agenda/icalendar_file.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace velmo::testing {
namespace {

// The user's zone: it shows the instants of the files, and moves none of them.
const QTimeZone Paris("Europe/Paris");

// A time of the appointment as the corpus writes it: the day of an all-day appointment, the wall
// time of a floating one (on the clocks of the user's zone, which only shows it), else the instant
// in UTC.
QString Moment(const QDateTime& time, const TAppointment& item)
{
    if (item.AllDay)
        return time.date().toString(Qt::ISODate);
    if (item.Floating)
        return time.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + QStringLiteral(" floating");
    return time.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

QString OccurrenceLine(const TAppointment& item)
{
    return item.Uid + u'\t' + Moment(item.Start, item) + u'\t' + Moment(item.End, item) + u'\t' +
           OccurrenceField(item.Caption);
}

// The lines one reader gives and the other does not, the first few of each.
QStringList Differences(const QString& reader, const QStringList& found, const QStringList& expected)
{
    constexpr int Shown = 6;
    QStringList lines;
    const auto report = [&](const QString& what, const QStringList& from, const QStringList& in) {
        int count = 0;
        for (const QString& line : from)
            if (!in.contains(line) && count++ < Shown)
                lines << reader + u' ' + what + QStringLiteral(": ") + line;
        if (count > Shown)
            lines << reader + u' ' + what + QStringLiteral(": … ") + QString::number(count - Shown) +
                         QStringLiteral(" more");
    };
    report(QStringLiteral("misses"), expected, found);
    report(QStringLiteral("adds"), found, expected);
    return lines;
}

QStringList Prefixed(const QString& prefix, const QStringList& lines)
{
    QStringList prefixed;
    for (const QString& line : lines)
        prefixed << prefix + line;
    return prefixed;
}

// Every appointment as changed: the storage forgets an appointment's source when it changes, and
// the writer then writes it anew with the lines its text carries.
TAgendaContent AllChanged(TAgendaContent content)
{
    for (TAppointmentText& text : content.Texts)
        text.Source.clear();
    return content;
}

class ICalendarCorpus : public ::testing::TestWithParam<QString> {
protected:
    QString File() const { return GetParam() + QStringLiteral(".ics"); }
    QByteArray Text() const { return CorpusCalendarText(GetParam()); }

    // The case passes without mismatches; one of KNOWN_GAPS.md is skipped while it differs.
    void Judge(const char* what, const QStringList& mismatches) const
    {
        const QString key = File() + u' ' + QString::fromUtf8(what);
        const QHash<QString, TKnownGap> gaps = CorpusKnownGaps();
        if (gaps.contains(key)) {
            const TKnownGap gap = gaps.value(key);
            ASSERT_FALSE(mismatches.isEmpty())
                << key.toStdString() << " passes now: take its line out of KNOWN_GAPS.md";
            GTEST_SKIP() << gap.Area.toStdString() << ": " << gap.Reason.toStdString();
        }
        EXPECT_TRUE(mismatches.isEmpty()) << key.toStdString() << ":\n" << mismatches.join(u'\n').toStdString();
    }
};

TEST_P(ICalendarCorpus, Occurrences)
{
    const TExpectedOccurrences expected = CorpusExpected(GetParam());
    ASSERT_TRUE(expected.From.isValid() && expected.To.isValid()) << "no window in the expected file";
    TAgendaStorage storage(Paris);
    storage.Assign(ReadICalendarContent(Text(), Paris));
    QStringList found;
    for (const TOccurrence& occurrence : storage.Occurrences(expected.From, expected.To))
        found << OccurrenceLine(occurrence.Item);
    found.sort();
    Judge("occurrences", Differences(QStringLiteral("the agenda"), found, expected.Lines));
}

TEST_P(ICalendarCorpus, Libical)
{
    const TExpectedOccurrences expected = CorpusExpected(GetParam());
    ASSERT_TRUE(expected.From.isValid() && expected.To.isValid()) << "no window in the expected file";
    Judge("libical", Differences(QStringLiteral("libical"), LibicalOccurrences(Text(), expected.From, expected.To),
                                 expected.Lines));
}

TEST_P(ICalendarCorpus, Lossless)
{
    const QList<TCanonicalComponent> original = CanonicalCalendar(Text());
    const TAgendaContent content = ReadICalendarContent(Text(), Paris);
    const QByteArray unchanged = WriteICalendarContent(content).Text;
    const QByteArray anew = WriteICalendarContent(AllChanged(content)).Text;
    Judge("lossless",
          Prefixed(QStringLiteral("written back unchanged, "), NotWrittenBack(original, CanonicalCalendar(unchanged))) +
              Prefixed(QStringLiteral("written anew, "), NotWrittenBack(original, CanonicalCalendar(anew))));
}

TEST_P(ICalendarCorpus, Reminders)
{
    const TAgendaContent content = ReadICalendarContent(Text(), Paris);
    const QByteArray anew = WriteICalendarContent(AllChanged(content)).Text;
    Judge("reminders", AlarmsNotWrittenBack(CanonicalCalendar(Text()), CanonicalCalendar(anew)));
}

INSTANTIATE_TEST_SUITE_P(Corpus, ICalendarCorpus, ::testing::ValuesIn(CorpusCalendars()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

TEST(ICalendarCorpusFiles, EachCalendarHasItsExpectedOccurrences)
{
    const QStringList calendars = CorpusCalendars();
    ASSERT_GE(calendars.size(), 30);
    for (const QString& name : calendars)
        EXPECT_TRUE(CorpusExpected(name).From.isValid()) << name.toStdString() << ".expected";
}

TEST(ICalendarCorpusFiles, EachKnownGapNamesACaseOfTheCorpus)
{
    const QStringList calendars = CorpusCalendars();
    const QStringList cases{"occurrences", "libical", "lossless", "reminders"};
    const QHash<QString, TKnownGap> gaps = CorpusKnownGaps();
    for (auto gap = gaps.cbegin(); gap != gaps.cend(); ++gap) {
        const QString file = gap.key().section(u' ', 0, 0);
        EXPECT_TRUE(file.endsWith(QStringLiteral(".ics")) && calendars.contains(file.chopped(4)))
            << gap.key().toStdString();
        EXPECT_TRUE(cases.contains(gap.key().section(u' ', 1))) << gap.key().toStdString();
    }
}

} // namespace
} // namespace velmo::testing
