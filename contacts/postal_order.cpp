#include "contacts/postal_order.h"

#include <QCollator>
#include <QLocale>

namespace velmo {

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

const QCollator& FrenchCollator()
{
    static const QCollator collator = [] {
        QCollator french{QLocale(QLocale::French, QLocale::France)};
        french.setCaseSensitivity(Qt::CaseSensitive);
        return french;
    }();
    return collator;
}

// The collator's answer, or none (0) when it cannot be known from the leading digits alone: at
// the first difference within them the digits decide, and a run of digits that another text
// continues with a digit sorts first.
int CompareLeadingDigits(const QString& a, const QString& b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i] && IsDigit(a[i]))
        ++i;
    const bool aDigit = i < a.size() && IsDigit(a[i]);
    const bool bDigit = i < b.size() && IsDigit(b[i]);
    if (aDigit && bDigit)
        return a[i] < b[i] ? -1 : 1;
    if (i == a.size() && bDigit)
        return -1;
    if (i == b.size() && aDigit)
        return 1;
    return 0;
}

} // namespace

int ComparePostalEntries(const QString& a, const QString& b)
{
    if (const int byDigits = CompareLeadingDigits(a, b); byDigits != 0)
        return byDigits;
    if (const int byCollator = FrenchCollator().compare(a, b); byCollator != 0)
        return byCollator;
    return a.compare(b);
}

} // namespace velmo
