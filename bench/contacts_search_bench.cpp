// Speed of the contacts search as the user types: one more character in the search field filters
// an address book of 5,000 contacts again, by the plain folded search or by the structured filter,
// and the grid shows its first rows. Saving sorts the whole list in the French order first.
// Target: under 16 ms for each keystroke.
#include <benchmark/benchmark.h>

#include "common/text_file.h"
#include "contacts/contact_columns.h"
#include "contacts/contact_rules.h"
#include "contacts/csv_table.h"

#include <QTemporaryDir>

#include <algorithm>
#include <memory>

using namespace velmo;

namespace {

constexpr int GridRowsShown = 30;

const QStringList Names = {
    QStringLiteral("Martin"),   QStringLiteral("Bernard"),  QStringLiteral("Dubois"),  QStringLiteral("Thomas"),
    QStringLiteral("Robert"),   QStringLiteral("Richard"),  QStringLiteral("Petit"),   QStringLiteral("Durand"),
    QStringLiteral("Leroy"),    QStringLiteral("Moreau"),   QStringLiteral("Simon"),   QStringLiteral("Laurent"),
    QStringLiteral("Lefèvre"),  QStringLiteral("Michel"),   QStringLiteral("Garcia"),  QStringLiteral("David"),
    QStringLiteral("Bertrand"), QStringLiteral("Roux"),     QStringLiteral("Vincent"), QStringLiteral("Fournier"),
    QStringLiteral("Morel"),    QStringLiteral("Girard"),   QStringLiteral("André"),   QStringLiteral("Lefebvre"),
    QStringLiteral("Mercier"),  QStringLiteral("Dupont"),   QStringLiteral("Lambert"), QStringLiteral("Bonnet"),
    QStringLiteral("François"), QStringLiteral("Martinez"), QStringLiteral("Légaré"),  QStringLiteral("Cœur"),
};
const QStringList FirstNames = {
    QStringLiteral("Marie"),  QStringLiteral("Jean"),   QStringLiteral("Hélène"), QStringLiteral("Pierre"),
    QStringLiteral("Anne"),   QStringLiteral("Michel"), QStringLiteral("Zoé"),    QStringLiteral("Luc"),
    QStringLiteral("Agnès"),  QStringLiteral("Benoît"), QStringLiteral("Chloé"),  QStringLiteral("Noël"),
    QStringLiteral("Joëlle"), QStringLiteral("Jérôme"), QStringLiteral("Léa"),    QStringLiteral("Éric"),
};
const QStringList Types = {QStringLiteral("Amis"), QStringLiteral("Famille"), QStringLiteral("Travail"),
                           QStringLiteral("Voisins"), QStringLiteral("Médecin"), QStringLiteral("Data")};
const QStringList Cities = {QStringLiteral("PARIS"),     QStringLiteral("Lyon"),     QStringLiteral("Marseille"),
                            QStringLiteral("Saint-Étienne"), QStringLiteral("Nantes"), QStringLiteral("Besançon"),
                            QStringLiteral("Paris 11e"), QStringLiteral("Orléans")};

QString Phone(int i, int prefix)
{
    return QStringLiteral("0%1 %2 %3 %4 %5")
        .arg(prefix)
        .arg(i % 100, 2, 10, QLatin1Char('0'))
        .arg(i / 7 % 100, 2, 10, QLatin1Char('0'))
        .arg(i / 3 % 100, 2, 10, QLatin1Char('0'))
        .arg(i / 11 % 100, 2, 10, QLatin1Char('0'));
}

// One stored contact in the proportions of a real address book: most have a mobile and a town,
// some an e-mail, an address and a comment of two lines.
QString Contact(int i)
{
    QStringList fields(ContactColumnCount);
    fields[ccName] = Names[i % Names.size()] + (i % 5 == 0 ? QStringLiteral("-") + Names[i / 7 % Names.size()] : QString());
    fields[ccFirstName] = FirstNames[i / 3 % FirstNames.size()];
    fields[ccType] = Types[i % Types.size()];
    fields[ccMobile] = Phone(i, 6);
    fields[ccHomePhone] = i % 3 == 0 ? Phone(i + 1, 1) : QString();
    fields[ccWorkPhone] = i % 4 == 0 ? Phone(i + 2, 5) : QString();
    fields[ccEmail] = i % 2 == 0 ? QStringLiteral("contact%1@exemple.fr").arg(i) : QString();
    fields[ccAddress] = QStringLiteral("%1 rue des Lilas").arg(i % 120 + 1);
    fields[ccZip] = QStringLiteral("%1").arg(75000 + i % 900, 5, 10, QLatin1Char('0'));
    fields[ccCity] = Cities[i / 5 % Cities.size()];
    fields[ccComments] = i % 6 == 0 ? QStringLiteral("Rencontré à l'école[kiv_cr]sonner deux fois") : QString();
    return fields.join(u';');
}

// An address book of `count` contacts in a file of its own, opened as the program opens it.
class TAddressBook {
public:
    explicit TAddressBook(int count)
    {
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines.append(Contact(i));
        WriteTextLines(File(), lines);
        table_ = std::make_unique<TCSVTable>(File(), ContactColumnNames());
        table_->SetGridColumns(ContactGridColumns());
    }
    TCSVTable& Table() { return *table_; }

private:
    QString File() const { return folder_.filePath(QStringLiteral("contacts.dat")); }

    QTemporaryDir folder_;
    std::unique_ptr<TCSVTable> table_;
};

// The search field went from text minus its last character to text: filter, then draw the rows
// the grid shows.
void TypeLastCharacter(benchmark::State& state, const QString& text)
{
    TAddressBook book(static_cast<int>(state.range(0)));
    TCSVTable& table = book.Table();
    for (auto _ : state) {
        table.SetFilter(text);
        const int shown = std::min(table.VisibleRowCount(), GridRowsShown);
        for (int row = 1; row <= shown; ++row)
            for (int column = 0; column < table.GridColumns.size(); ++column)
                benchmark::DoNotOptimize(table.GetGridCell(row, column));
    }
    state.counters["lignes"] = table.VisibleRowCount();
}

void BM_PlainSearch(benchmark::State& state) { TypeLastCharacter(state, QStringLiteral("hélè")); }
BENCHMARK(BM_PlainSearch)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_PlainSearchOneLetter(benchmark::State& state) { TypeLastCharacter(state, QStringLiteral("e")); }
BENCHMARK(BM_PlainSearchOneLetter)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_StructuredFilter(benchmark::State& state)
{
    TypeLastCharacter(state, QStringLiteral("ville=paris et type=ami"));
}
BENCHMARK(BM_StructuredFilter)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_SortLines(benchmark::State& state)
{
    TAddressBook book(static_cast<int>(state.range(0)));
    const QStringList lines = book.Table().Lines;
    for (auto _ : state) {
        QStringList sorted = lines;
        SortLines(sorted);
        benchmark::DoNotOptimize(sorted);
    }
}
BENCHMARK(BM_SortLines)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
