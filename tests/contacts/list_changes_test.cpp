// The lines a version of the address book gained and lost, and those changes laid onto another
// version.
#include "contacts/list_changes.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(ListChangesTest, GivesTheLinesAddedAndRemovedEachAsOftenAsItOccurs)
{
    const struct {
        const char* what;
        QStringList before, now;
        QStringList added, removed;
    } cases[] = {
        {"nothing changed, in another order", {"A;1", "B;2"}, {"B;2", "A;1"}, {}, {}},
        {"one contact changed", {"A;1", "B;2", "C;3"}, {"A;1", "B;22", "C;3"}, {"B;22"}, {"B;2"}},
        {"added and removed", {"A;1", "B;2"}, {"C;3", "A;1"}, {"C;3"}, {"B;2"}},
        {"a line held twice, once now", {"A;1", "A;1", "B;2"}, {"A;1", "B;2"}, {}, {"A;1"}},
        {"letter case counts", {"A;x"}, {"A;X"}, {"A;X"}, {"A;x"}},
        {"from nothing", {}, {"A;1"}, {"A;1"}, {}},
    };
    for (const auto& c : cases) {
        const TListChanges changes = ListChanges(c.before, c.now);
        EXPECT_EQ(changes.Added, c.added) << c.what;
        EXPECT_EQ(changes.Removed, c.removed) << c.what;
        EXPECT_EQ(changes.IsEmpty(), c.added.isEmpty() && c.removed.isEmpty()) << c.what;
        EXPECT_EQ(WithChanges(c.before, changes).size(), c.now.size()) << c.what;
    }
}

TEST(ListChangesTest, LaidOntoAnotherVersionRemovesWhatItHoldsAndAddsWhatItLacks)
{
    // Saved elsewhere meanwhile: B changed and D added; here B was removed, C changed and E added.
    const QStringList before = {"A;1", "B;2", "C;3"};
    const TListChanges here = ListChanges(before, {"A;1", "C;33", "E;5"});
    const QStringList elsewhere = {"A;1", "B;22", "C;3", "D;4", "E;5"};
    EXPECT_EQ(WithChanges(elsewhere, here), (QStringList{"A;1", "B;22", "D;4", "E;5", "C;33"}));
}

} // namespace
} // namespace velmo
