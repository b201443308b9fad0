// The editor's changes made on an event file's lines as read just before writing.
#include "events/event_file_edits.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

const QString A = QStringLiteral("0101=A");
const QString B = QStringLiteral("0202=B");
const QString C = QStringLiteral("0303=C");
const QString X = QStringLiteral("0909=X");

// The user picked B, shown at `row`, and replaces it by E or removes it; the file may have
// changed since it was shown.
TEST(EventFileEdits, PickedLineIsFoundInTheFileAsItIsNow)
{
    const QString E = QStringLiteral("0505=E");
    const struct {
        const char* what;
        QStringList current;
        qsizetype row;
        std::optional<QStringList> removed;  // the others keep their order
        std::optional<QStringList> replaced; // sorted
    } cases[] = {
        {"unchanged", {A, B, C}, 1, QStringList{A, C}, QStringList{A, C, E}},
        {"a line added above it", {X, A, B, C}, 1, QStringList{X, A, C}, QStringList{A, C, E, X}},
        {"twice, the one at its row", {B, X, B}, 2, QStringList{B, X}, QStringList{B, E, X}},
        {"gone", {A, C}, 1, std::nullopt, std::nullopt},
        {"the file is empty now", {}, 0, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LinesWithRemoved(c.current, c.row, B), c.removed) << c.what;
        EXPECT_EQ(LinesWithReplaced(c.current, c.row, B, E), c.replaced) << c.what;
    }
}

TEST(EventFileEdits, AddedLineJoinsTheFileSorted)
{
    EXPECT_EQ(LinesWithAdded({C, QStringLiteral("0101=a")}, B), (QStringList{QStringLiteral("0101=a"), B, C}));
    EXPECT_EQ(LinesWithAdded({}, B), QStringList{B});
}

} // namespace
} // namespace velmo
