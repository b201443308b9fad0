#pragma once
// A calendar text cut, in one pass, into its top-level parts, each kept as its exact bytes: the
// own property lines of its VCALENDARs, and their components (VEVENT, VTIMEZONE, VTODO, a
// component of another program…) with every line they hold, folding and line ends as they were.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace velmo {

enum class TICalendarPartKind { Property, Component };

struct TICalendarPart {
    TICalendarPartKind Kind = TICalendarPartKind::Property;
    QByteArray Name;    // in upper case: the component's ("VEVENT") or the property's ("X-WR-CALNAME")
    QByteArray Bytes;   // exactly as in the text
    int Calendar = -1;  // the VCALENDAR that holds it, 0 for the text's first; -1 for a component outside any
    bool Closed = true; // a component: its END line was there
    int Depth = 1;      // a component: the deepest nesting of components in it, itself counted
};

struct TICalendarParts {
    QList<TICalendarPart> Parts; // in the text's order
    int Calendars = 0;           // the VCALENDARs begun
};

// The parts of a text, UTF-8 with CR LF or LF line ends; a BOM at its start is not part of the
// first line. Left out: blank lines, lines outside any VCALENDAR that are not in a component, and
// END lines that close nothing. A component whose END line is missing ends with its calendar or
// with the text; a BEGIN:VCALENDAR within a calendar begins the next calendar.
TICalendarParts SplitICalendar(QByteArrayView text);

// The content lines of a text, one after the other: each one's exact bytes (its folded lines and
// line ends included) and its unfolded text (line ends left out, each fold's blank removed).
class TContentLines {
public:
    explicit TContentLines(QByteArrayView text) : text_(text) {}
    // Goes to the next line; false at the end of the text.
    bool Next();
    QByteArrayView Bytes() const { return text_.sliced(begin_, end_ - begin_); }
    const QByteArray& Unfolded() const { return unfolded_; }

private:
    QByteArrayView text_;
    qsizetype begin_ = 0;
    qsizetype end_ = 0;
    QByteArray unfolded_;
};

// Bytes of a text as whole lines ending with CR LF: each bare LF gets its CR, and a last line
// without its end gets one.
QByteArray WithCrLf(QByteArrayView bytes);

// The name of an unfolded content line, what comes before its first ';' or ':', in upper case.
QByteArray ContentLineName(QByteArrayView unfolded);

// One of a component's own property lines: its name (ContentLineName), its unfolded text, and its
// exact bytes within the component's text.
struct TOwnLine {
    QByteArray Name;
    QByteArray Unfolded;
    QByteArrayView Bytes;
};
// The own property lines of a component's text, in order; those of the components it holds (its
// alarms) are left out, as are its BEGIN and END lines.
QList<TOwnLine> OwnPropertyLines(QByteArrayView component);

// A component held directly in another (a VEVENT's VALARM): its name (in upper case) and its exact
// bytes within the other's text, from its BEGIN line to its END line and that line's end.
struct TInnerComponent {
    QByteArray Name;
    QByteArrayView Bytes;
};
// The components that a component's text holds directly, in order, each with what it holds.
QList<TInnerComponent> InnerComponents(QByteArrayView component);

// The longest content line, unfolded, and the most parameters on one line, that are given to
// libical: no property of an appointment needs more, and libical's parser takes time in the square
// of a line's length (its own reader of a string) and of the parameters of one name on a line.
constexpr qsizetype MaxPropertyBytes = 1 << 20;
constexpr int MaxPropertyParameters = 100;

// Whether an unfolded content line is beyond either bound.
bool TooLargeToRead(QByteArrayView unfolded);

// A component's text as libical is to read it, without its lines too large to read, which are
// held back whole.
struct TReadableComponent {
    // The text without the lines held back; empty when none is (the component's text is then read
    // as it is).
    QByteArray Text;
    // The component's own property lines held back (name and exact bytes; their unfolded text is
    // left empty), in order; held lines of the components it holds are only counted.
    QList<TOwnLine> HeldOwnLines;
    int HeldInnerLines = 0;

    bool HoldsBack() const { return !HeldOwnLines.isEmpty() || HeldInnerLines > 0; }
    QByteArrayView ReadFrom(QByteArrayView component) const { return HoldsBack() ? QByteArrayView(Text) : component; }
};
TReadableComponent ReadableComponent(QByteArrayView component);

} // namespace velmo
