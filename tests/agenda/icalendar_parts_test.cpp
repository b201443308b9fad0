// The calendar text cut into its top-level parts: each with its exact bytes, whatever the line
// ends, the folding, the number of calendars, a missing END line.
#include "agenda/icalendar_parts.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace velmo {
namespace {

// "P NAME 0 «bytes»" for a property of the first calendar; "C NAME 0 open depth 2 «bytes»" for a
// component, with "open" when its END line was missing and the depth when above 1.
QStringList Described(const TICalendarParts& split)
{
    QStringList described;
    for (const TICalendarPart& part : split.Parts) {
        // The letter only tells the two kinds apart; the calendar number printed after the name is
        // zero-based, and -1 stands for a part that lies outside any calendar.
        QString text = part.Kind == TICalendarPartKind::Property ? QStringLiteral("P ") : QStringLiteral("C ");
        text += QString::fromLatin1(part.Name) + u' ' + QString::number(part.Calendar);
        if (!part.Closed)
            text += QStringLiteral(" open");
        if (part.Depth > 1)
            text += QStringLiteral(" depth %1").arg(part.Depth);
        text += QStringLiteral(" «") + QString::fromUtf8(part.Bytes) + u'»';
        // CR and LF become visible escapes, so a CRLF changed into a bare LF would show in the
        // comparison. Tabs are left raw, which is why the folded case expects a real tab before
        // its "b".
        described << text.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
    }
    return described;
}

TEST(ICalendarParts, EachPartKeepsItsBytes)
{
    // Calendars are counted apart from the parts, since stray lines and calendar BEGIN and END
    // lines never appear among the parts. Expected bytes are spelled with doubled backslashes to
    // match the escapes that Described writes.
    const struct {
        const char* what;
        QByteArray text;
        int calendars;
        QStringList parts;
    } cases[] = {
        {"two calendars",
         "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nX-WR-CALNAME:Famille\r\nBEGIN:VEVENT\r\nUID:1\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"
         "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nUID:2\r\nEND:VTODO\r\nEND:VCALENDAR\r\n",
         2,
         {"P VERSION 0 «VERSION:2.0\\r\\n»", "P X-WR-CALNAME 0 «X-WR-CALNAME:Famille\\r\\n»",
          "C VEVENT 0 «BEGIN:VEVENT\\r\\nUID:1\\r\\nEND:VEVENT\\r\\n»", "C VTODO 1 «BEGIN:VTODO\\r\\nUID:2\\r\\nEND:VTODO\\r\\n»"}},
        {"LF only, with a BOM",
         "\xEF\xBB\xBF" "BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:1\nEND:VEVENT\nEND:VCALENDAR\n",
         1,
         {"C VEVENT 0 «BEGIN:VEVENT\\nUID:1\\nEND:VEVENT\\n»"}},
        {"folded lines, folded BEGIN and END",
         "BEGIN:VCALENDAR\r\nX-LONG:ab\r\n cd\r\nBEG\r\n IN:VEVENT\r\nSUMMARY:a\r\n\tb\r\nEND:VEV\r\n ENT\r\nEND:VCALENDAR\r\n",
         1,
         {"P X-LONG 0 «X-LONG:ab\\r\\n cd\\r\\n»",
          "C VEVENT 0 «BEG\\r\\n IN:VEVENT\\r\\nSUMMARY:a\\r\\n\tb\\r\\nEND:VEV\\r\\n ENT\\r\\n»"}},
        {"lower case",
         "begin:vcalendar\r\nbegin:vevent\r\nend:vevent\r\nend:vcalendar\r\n",
         1,
         {"C VEVENT 0 «begin:vevent\\r\\nend:vevent\\r\\n»"}},
        {"nested, unterminated where its calendar ends",
         "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nBEGIN:VALARM\r\nEND:VALARM\r\nUID:1\r\nEND:VCALENDAR\r\nBEGIN:VCALENDAR\r\n"
         "BEGIN:VTODO\r\nEND:VTODO\r\nEND:VCALENDAR\r\n",
         2,
         {"C VEVENT 0 open depth 2 «BEGIN:VEVENT\\r\\nBEGIN:VALARM\\r\\nEND:VALARM\\r\\nUID:1\\r\\n»",
          "C VTODO 1 «BEGIN:VTODO\\r\\nEND:VTODO\\r\\n»"}},
        {"unterminated where the text ends, without a line end",
         "BEGIN:VCALENDAR\r\nBEGIN:X-OTHER\r\nA:1",
         1,
         {"C X-OTHER 0 open «BEGIN:X-OTHER\\r\\nA:1»"}},
        {"an END that closes an inner component left open",
         "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nBEGIN:VALARM\r\nEND:VEVENT\r\nX-AFTER:1\r\nEND:VCALENDAR\r\n",
         1,
         {"C VEVENT 0 depth 2 «BEGIN:VEVENT\\r\\nBEGIN:VALARM\\r\\nEND:VEVENT\\r\\n»", "P X-AFTER 0 «X-AFTER:1\\r\\n»"}},
        {"an END inside a component that closes nothing stays in it",
         "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nEND:VTODO\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
         1,
         {"C VEVENT 0 «BEGIN:VEVENT\\r\\nEND:VTODO\\r\\nEND:VEVENT\\r\\n»"}},
        {"blank lines, stray lines and ENDs left out",
         "avant\r\n\r\nBEGIN:VCALENDAR\r\n\r\nEND:VTODO\r\nVERSION:2.0\r\n\n\r\nEND:VCALENDAR\r\napres\r\n",
         1,
         {"P VERSION 0 «VERSION:2.0\\r\\n»"}},
        {"a BEGIN:VCALENDAR within a calendar begins the next",
         "BEGIN:VCALENDAR\r\nA:1\r\nBEGIN:VCALENDAR\r\nB:2\r\nEND:VCALENDAR\r\n",
         2,
         {"P A 0 «A:1\\r\\n»", "P B 1 «B:2\\r\\n»"}},
        {"a component outside any calendar",
         "BEGIN:VEVENT\r\nUID:1\r\nEND:VEVENT\r\n",
         0,
         {"C VEVENT -1 «BEGIN:VEVENT\\r\\nUID:1\\r\\nEND:VEVENT\\r\\n»"}},
        {"no calendar", "ceci n'est pas un calendrier\r\n", 0, {}},
    };
    for (const auto& c : cases) {
        const TICalendarParts split = SplitICalendar(c.text);
        EXPECT_EQ(split.Calendars, c.calendars) << c.what;
        // Comparing whole lists also checks the order of the parts and that nothing extra was cut,
        // such as a stray END or a blank line.
        EXPECT_EQ(Described(split), c.parts) << c.what;
    }
}

// Each line is looked at once: deep nesting, END lines that close nothing and long folded lines
// take a time in proportion to the text.
TEST(ICalendarParts, HostileTextsAreCutInOnePass)
{
    // No duration is asserted. With 200000 open components and as many END lines that match none,
    // comparing each END with each open name would take 4×10^10 steps, so a cut that is not linear
    // shows up as a run that hardly ends.
    const int n = 200000;
    // X-LONG is a single content line folded 200000 times: each CRLF in the repeated piece is
    // followed by a space. It comes while the X components are still open, so it belongs to them
    // and is no property of the calendar.
    const QByteArray text = "BEGIN:VCALENDAR\r\n" + QByteArray("BEGIN:X\r\n").repeated(n) +
                            QByteArray("END:Y\r\n").repeated(n) + "X-LONG:" + QByteArray("a\r\n b").repeated(n) +
                            "\r\nEND:VCALENDAR\r\n";
    const TICalendarParts split = SplitICalendar(text);
    // An assertion that stops the test, because the lines below index the first part.
    ASSERT_EQ(split.Parts.size(), 1);
    EXPECT_EQ(split.Parts[0].Name, "X");
    // END:Y matches no open X, so the part is still open when END:VCALENDAR cuts it off.
    EXPECT_FALSE(split.Parts[0].Closed);
    EXPECT_EQ(split.Parts[0].Depth, n);
    // The part is all of the text but the calendar's own BEGIN and END lines, 17 + 15 = 32 bytes.
    // sizeof counts the literal's final NUL as well and gives 33, hence the + 1.
    EXPECT_EQ(split.Parts[0].Bytes.size(), text.size() - qsizetype(sizeof "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n") + 1);
}

TEST(ICalendarParts, ContentLinesAreUnfolded)
{
    // Three ways for a line to end or go on: CRLF with a space, CRLF with a tab, and a bare LF
    // before a line that is not a continuation.
    TContentLines lines("SUMMARY;LANGUAGE=fr:un\r\n  deux\r\n\ttrois\nX-B:1");
    ASSERT_TRUE(lines.Next());
    EXPECT_EQ(lines.Bytes(), QByteArrayView("SUMMARY;LANGUAGE=fr:un\r\n  deux\r\n\ttrois\n"));
    // Unfolding drops the line end and exactly one blank after it. Of the two spaces before "deux"
    // one remains, while the tab before "trois" was the only blank, so the words join. The closing
    // LF is gone too, though Bytes() keeps it.
    EXPECT_EQ(lines.Unfolded(), "SUMMARY;LANGUAGE=fr:un deuxtrois");
    // The name stops at the first ';' as well as at ':', so the parameters are no part of it.
    EXPECT_EQ(ContentLineName(lines.Unfolded()), "SUMMARY");
    ASSERT_TRUE(lines.Next());
    // The last line counts even without a line end; only the call to Next() after it returns
    // false.
    EXPECT_EQ(lines.Bytes(), QByteArrayView("X-B:1"));
    // Names come back in upper case, so callers can compare them without regard to how the file
    // spells them.
    EXPECT_EQ(ContentLineName("x-b:1"), "X-B");
    EXPECT_FALSE(lines.Next());
}

TEST(ICalendarParts, LinesTooLargeForLibicalAreHeldBackWhole)
{
    // "DESCRIPTION:" takes 12 bytes, so this line has exactly MaxPropertyBytes without its CRLF.
    // The bound is inclusive and leaves the line end out of the count; the next line is one byte
    // over.
    const QByteArray notes = "DESCRIPTION:" + QByteArray(MaxPropertyBytes - 12, 'a') + "\r\n";
    const QByteArray longer = "DESCRIPTION:" + QByteArray(MaxPropertyBytes - 11, 'a') + "\r\n";
    // Each half is about half the bound, but unfolded they make the 9 bytes of "X-FOLDED:" plus
    // both halves, which is over it. Measuring the physical lines one by one would let this
    // through.
    const QByteArray folded = "X-FOLDED:" + QByteArray(MaxPropertyBytes / 2, 'b') + "\r\n " +
                              QByteArray(MaxPropertyBytes / 2, 'c') + "\r\n";
    const QByteArray parameters = "ATTENDEE" + QByteArray(";ROLE=CHAIR").repeated(MaxPropertyParameters) + ":mailto:a@b\r\n";
    const QByteArray moreParameters = "ATTENDEE" + QByteArray(";ROLE=CHAIR").repeated(MaxPropertyParameters + 1) + ":mailto:a@b\r\n";
    // One parameter only, CN: the semicolons between the quotes separate nothing, though there are
    // more of them than parameters allowed.
    const QByteArray quoted = "ATTENDEE;CN=\"" + QByteArray(";").repeated(MaxPropertyParameters + 1) + "\":mailto:a@b\r\n";
    const QByteArray inValue = "X-VALUE:" + QByteArray(";").repeated(MaxPropertyParameters + 1) + "\r\n";
    const struct {
        const char* what;
        QByteArray line;
        bool held;
    } cases[] = {
        {"the largest line read", notes, false},
        {"a byte more", longer, true},
        {"folded, over the bound once unfolded", folded, true},
        {"the most parameters", parameters, false},
        {"a parameter more", moreParameters, true},
        {"';' in a quoted parameter value", quoted, false},
        {"';' in the value", inValue, false},
    };
    for (const auto& c : cases) {
        // The same line stands once in the event and once in its alarm, so that a line held from
        // the component itself can be told from one held from a component inside it.
        const QByteArray event = "BEGIN:VEVENT\r\nUID:1\r\n" + c.line + "BEGIN:VALARM\r\n" + c.line +
                                 "END:VALARM\r\nEND:VEVENT\r\n";
        const TReadableComponent readable = ReadableComponent(event);
        EXPECT_EQ(readable.HoldsBack(), c.held) << c.what;
        if (!c.held) {
            // With nothing held back, what is to be read is the event itself, byte for byte.
            EXPECT_EQ(readable.ReadFrom(event), QByteArrayView(event)) << c.what;
            continue;
        }
        // Both copies are gone and everything else stays in order, the alarm's BEGIN and END lines
        // included, although nothing is left between them.
        EXPECT_EQ(readable.Text, "BEGIN:VEVENT\r\nUID:1\r\nBEGIN:VALARM\r\nEND:VALARM\r\nEND:VEVENT\r\n") << c.what;
        ASSERT_EQ(readable.HeldOwnLines.size(), 1) << c.what;
        EXPECT_EQ(readable.HeldOwnLines[0].Name, ContentLineName(c.line)) << c.what;
        // The held line keeps its folds and its CRLF, so it can be put back as it was; the name
        // above is read from the same bytes.
        EXPECT_EQ(readable.HeldOwnLines[0].Bytes, QByteArrayView(c.line)) << c.what;
        // The alarm's copy is not among HeldOwnLines: lines held inside nested components are
        // counted here instead.
        EXPECT_EQ(readable.HeldInnerLines, 1) << c.what;
    }
}

} // namespace
} // namespace velmo
