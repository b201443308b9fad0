#include "contacts/vcard_dates.h"

#include "app/dates/calendar_names.h"
#include "contacts/csv_table.h"

#include <QDate>
#include <QRegularExpression>

namespace velmo {

namespace {

// 2000 is a leap year: a day without a year may be 29 February.
bool IsDayOfYear(int day, int month, std::optional<int> year)
{
    return (!year || (*year >= 1 && *year <= 9999)) && QDate(year.value_or(2000), month, day).isValid();
}

std::optional<TCardDate> Checked(int day, int month, std::optional<int> year)
{
    if (!IsDayOfYear(day, month, year))
        return std::nullopt;
    return TCardDate{day, month, year};
}

// The month named in any case, accents or not: "fevrier" and "Février" give 2.
int MonthOfName(const QString& name)
{
    const QString folded = FoldText(name);
    for (int month = 1; month <= 12; ++month)
        if (folded == FoldText(QString::fromUtf8(GregorianMonthNames[month - 1])))
            return month;
    return 0;
}

} // namespace

std::optional<TCardDate> ReadVCardDate(const QString& value, std::optional<int> yearStandsForNone)
{
    static const QRegularExpression withYear(QStringLiteral("^(\\d{4})-?(\\d{2})-?(\\d{2})(T.*)?$"));
    static const QRegularExpression withoutYear(QStringLiteral("^--(\\d{2})-?(\\d{2})$"));
    const QString text = value.trimmed();
    if (const QRegularExpressionMatch match = withoutYear.match(text); match.hasMatch())
        return Checked(match.captured(2).toInt(), match.captured(1).toInt(), std::nullopt);
    const QRegularExpressionMatch match = withYear.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    std::optional<int> year = match.captured(1).toInt();
    if (*year == 0 || year == yearStandsForNone)
        year.reset();
    return Checked(match.captured(3).toInt(), match.captured(2).toInt(), year);
}

QString VCardDate(const TCardDate& date)
{
    const QString monthDay =
        QStringLiteral("%1%2").arg(date.Month, 2, 10, QLatin1Char('0')).arg(date.Day, 2, 10, QLatin1Char('0'));
    return date.Year ? QStringLiteral("%1").arg(*date.Year, 4, 10, QLatin1Char('0')) + monthDay
                     : QStringLiteral("--") + monthDay;
}

QString FrenchDate(const TCardDate& date)
{
    const QString day = date.Day == 1 ? QStringLiteral("1er") : QString::number(date.Day);
    const QString text = day + u' ' + QString::fromStdString(LowerFirst(GregorianMonthNames[date.Month - 1]));
    return date.Year ? text + u' ' + QString::number(*date.Year) : text;
}

std::optional<TCardDate> ReadFrenchDate(const QString& text)
{
    static const QRegularExpression named(QStringLiteral("^(\\d{1,2})(?:er)?\\s+(\\S+)(?:\\s+(\\d{1,4}))?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression numbers(QStringLiteral("^(\\d{1,2})/(\\d{1,2})(?:/(\\d{1,4}))?$"));
    const QString trimmed = text.trimmed();
    std::optional<int> year;
    if (const QRegularExpressionMatch match = named.match(trimmed); match.hasMatch()) {
        if (match.hasCaptured(3))
            year = match.captured(3).toInt();
        return Checked(match.captured(1).toInt(), MonthOfName(match.captured(2)), year);
    }
    if (const QRegularExpressionMatch match = numbers.match(trimmed); match.hasMatch()) {
        if (match.hasCaptured(3))
            year = match.captured(3).toInt();
        return Checked(match.captured(1).toInt(), match.captured(2).toInt(), year);
    }
    return std::nullopt;
}

} // namespace velmo
