// A calendar text cut into its top-level parts, with their exact bytes.
#include "agenda/icalendar_parts.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace velmo {
namespace {

enum class TLineKind { Begin, End, Other };

struct TLineRole {
    TLineKind Kind = TLineKind::Other;
    QByteArray Component; // Begin and End: the component's name, in upper case
};

TLineRole RoleOf(const QByteArray& unfolded)
{
    const QByteArray name = ContentLineName(unfolded);
    const TLineKind kind = name == "BEGIN" ? TLineKind::Begin : name == "END" ? TLineKind::End : TLineKind::Other;
    const qsizetype colon = unfolded.indexOf(':');
    if (kind == TLineKind::Other || colon < 0)
        return {};
    return {kind, unfolded.sliced(colon + 1).trimmed().toUpper()};
}

// The components open in the top-level component being read, innermost last. An END line closes
// the innermost open component of its name and those opened within it; the count of each name
// answers in constant time whether one is open.
class TOpenComponents {
public:
    void Open(const QByteArray& name)
    {
        names_.push_back(name);
        ++counts_[name];
    }
    bool IsOpen(const QByteArray& name) const { return counts_.value(name) > 0; }
    void Close(const QByteArray& name)
    {
        while (!names_.empty()) {
            const QByteArray innermost = names_.back();
            names_.pop_back();
            --counts_[innermost];
            if (innermost == name)
                return;
        }
    }
    int Depth() const { return int(names_.size()); }
    void Clear()
    {
        names_.clear();
        counts_.clear();
    }

private:
    std::vector<QByteArray> names_;
    QHash<QByteArray, int> counts_;
};

} // namespace

bool TContentLines::Next()
{
    begin_ = end_;
    if (begin_ >= text_.size())
        return false;
    unfolded_.resize(0);
    qsizetype from = begin_;
    for (;;) {
        const qsizetype lineFeed = text_.indexOf('\n', from);
        qsizetype contentEnd = lineFeed < 0 ? text_.size() : lineFeed;
        if (contentEnd > from && text_[contentEnd - 1] == '\r')
            --contentEnd;
        unfolded_.append(text_.sliced(from, contentEnd - from));
        const qsizetype next = lineFeed < 0 ? text_.size() : lineFeed + 1;
        if (next < text_.size() && (text_[next] == ' ' || text_[next] == '\t')) {
            from = next + 1; // a folded line goes on after its first blank
            continue;
        }
        end_ = next;
        return true;
    }
}

QByteArray WithCrLf(QByteArrayView bytes)
{
    QByteArray lines;
    lines.reserve(bytes.size() + 2);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            lines.append('\r');
        lines.append(bytes[i]);
    }
    if (!lines.endsWith('\n'))
        lines.append("\r\n");
    return lines;
}

QByteArray ContentLineName(QByteArrayView unfolded)
{
    qsizetype end = 0;
    while (end < unfolded.size() && unfolded[end] != ';' && unfolded[end] != ':')
        ++end;
    return unfolded.first(end).trimmed().toByteArray().toUpper();
}

QList<TOwnLine> OwnPropertyLines(QByteArrayView component)
{
    QList<TOwnLine> own;
    TContentLines lines(component);
    int depth = 0;
    while (lines.Next()) {
        QByteArray name = ContentLineName(lines.Unfolded());
        if (name == "BEGIN" || name == "END")
            depth += name == "BEGIN" ? 1 : -1;
        else if (depth == 1)
            own.append({std::move(name), lines.Unfolded(), lines.Bytes()});
    }
    return own;
}

// Where the first line after the first that begins with "BEGIN" (in any case) starts, or the
// text's end: a component's own property lines come before the components it holds, and a line
// end and a letter tell them apart much faster than reading each line.
qsizetype FirstInnerBegin(QByteArrayView component)
{
    static constexpr char Begin[] = "begin";
    for (qsizetype at = component.indexOf('\n'); at >= 0 && at + 1 < component.size(); at = component.indexOf('\n', at + 1)) {
        const QByteArrayView line = component.sliced(at + 1);
        if (line.size() >= 5 && std::equal(Begin, Begin + 5, line.begin(), [](char a, char b) { return a == (b | 0x20); }))
            return at + 1;
    }
    return component.size();
}

QList<TInnerComponent> InnerComponents(QByteArrayView whole)
{
    QList<TInnerComponent> inner;
    // The component's own BEGIN line is passed over with its property lines.
    const qsizetype skipped = FirstInnerBegin(whole);
    const QByteArrayView component = whole.sliced(skipped);
    TContentLines lines(component);
    int depth = 1;
    qsizetype begin = 0;
    QByteArray name;
    while (lines.Next()) {
        const TLineRole role = RoleOf(lines.Unfolded());
        const qsizetype at = lines.Bytes().data() - component.data();
        if (role.Kind == TLineKind::Begin && ++depth == 2) {
            begin = at;
            name = role.Component;
        } else if (role.Kind == TLineKind::End && depth-- == 2) {
            inner.append({name, component.sliced(begin, at + lines.Bytes().size() - begin)});
        }
    }
    return inner;
}

bool TooLargeToRead(QByteArrayView unfolded)
{
    if (unfolded.size() > MaxPropertyBytes)
        return true;
    // The parameters are what comes before the value, each after a ';' outside a quoted text.
    int parameters = 0;
    bool quoted = false;
    for (const char c : unfolded) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == ':')
            return false;
        else if (!quoted && c == ';' && ++parameters > MaxPropertyParameters)
            return true;
    }
    return false;
}

TReadableComponent ReadableComponent(QByteArrayView component)
{
    TReadableComponent readable;
    // Most components are far too small to hold a line beyond either bound: nothing to look for.
    if (component.size() <= MaxPropertyBytes && component.count(';') <= MaxPropertyParameters)
        return readable;
    TContentLines lines(component);
    int depth = 0;
    qsizetype keptUpTo = 0; // the bytes before it are in Text, or need not be copied yet
    while (lines.Next()) {
        const QByteArrayView bytes = lines.Bytes();
        if (!TooLargeToRead(lines.Unfolded())) {
            const QByteArray name = ContentLineName(lines.Unfolded());
            if (name == "BEGIN" || name == "END")
                depth += name == "BEGIN" ? 1 : -1;
            continue;
        }
        const qsizetype at = bytes.data() - component.data();
        readable.Text.append(component.sliced(keptUpTo, at - keptUpTo));
        keptUpTo = at + bytes.size();
        if (depth == 1)
            readable.HeldOwnLines.append({ContentLineName(lines.Unfolded()), QByteArray(), bytes});
        else
            ++readable.HeldInnerLines;
    }
    if (readable.HoldsBack())
        readable.Text.append(component.sliced(keptUpTo));
    return readable;
}

TICalendarParts SplitICalendar(QByteArrayView text)
{
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    TICalendarParts split;
    int calendar = -1; // the calendar being read, -1 outside any
    TICalendarPart component;
    TOpenComponents open;
    const auto closeComponent = [&](bool closed) {
        component.Closed = closed;
        split.Parts.append(std::move(component));
        component = TICalendarPart();
        open.Clear();
    };
    TContentLines lines(text);
    while (lines.Next()) {
        const TLineRole role = RoleOf(lines.Unfolded());
        if (open.Depth() > 0) {
            if (role.Kind == TLineKind::End && role.Component == "VCALENDAR" && calendar >= 0 && !open.IsOpen("VCALENDAR")) {
                closeComponent(false);
                calendar = -1;
                continue;
            }
            component.Bytes.append(lines.Bytes());
            if (role.Kind == TLineKind::Begin) {
                open.Open(role.Component);
                component.Depth = std::max(component.Depth, open.Depth());
            } else if (role.Kind == TLineKind::End && open.IsOpen(role.Component)) {
                open.Close(role.Component);
                if (open.Depth() == 0)
                    closeComponent(true);
            }
            continue;
        }
        switch (role.Kind) {
        case TLineKind::Begin:
            if (role.Component == "VCALENDAR") {
                calendar = split.Calendars++;
                continue;
            }
            component.Kind = TICalendarPartKind::Component;
            component.Name = role.Component;
            component.Bytes = lines.Bytes().toByteArray();
            component.Calendar = calendar;
            open.Open(role.Component);
            continue;
        case TLineKind::End:
            if (role.Component == "VCALENDAR")
                calendar = -1;
            continue;
        case TLineKind::Other:
            if (calendar >= 0 && !lines.Unfolded().trimmed().isEmpty())
                split.Parts.append({TICalendarPartKind::Property, ContentLineName(lines.Unfolded()),
                                    lines.Bytes().toByteArray(), calendar, true, 1});
            continue;
        }
    }
    if (open.Depth() > 0)
        closeComponent(false);
    return split;
}

} // namespace velmo
