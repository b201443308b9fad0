// The dialog "Fusion des listes" driven while it runs modally: its layout, the marks applied by
// "Fermer", the close box and Escape that cancel, both versions of a contact side by side with
// their differing rows in dark red, and the layout after a resize.
#include "contacts/ui/check_list_rows.h"
#include "contacts/ui/form_merge.h"
#include "contacts/ui/merge_memo_delegate.h"
#include "support/qstring_printer.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace velmo {
namespace {

using testing::Marks;
using testing::Texts;

const QStringList Local = {"Dupont;Jean", "Martin;Paul;Amis;06 11;;Rennes", "Roy;Léa"};
const QStringList Remote = {"Dupont;Jean", "Martin;Paul;Travail;06 11;;Rennes[kiv_cr]Bât. B", "Petit;Max"};

QList<int> RedRows(const QListWidget* memo, const QListWidget* other)
{
    QList<int> rows;
    for (int row = 0; row < memo->count(); ++row)
        if (MemoTextColor(other, row, memo->item(row)->text()) == QColor(0xCC, 0x00, 0x00))
            rows << row;
    return rows;
}

// True when some pixel of the rectangle is a strong red, as dark-red text gives.
bool HasRedPixel(const QImage& image, QRect rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 120 && c.green() < 90 && c.blue() < 90)
                return true;
        }
    return false;
}

class FormMergeTest : public ::testing::Test {
protected:
    // Runs Merge with the action performed once the dialog is shown; the action must end it.
    bool RunMerge(const std::function<void()>& action, QStringList& merged)
    {
        QTimer::singleShot(0, &form, [this, action] {
            shownModal = form.isVisible() && form.isModal();
            action();
        });
        return form.Merge(Local, Remote, merged);
    }

    void DoubleClick(QListWidget* list, int row)
    {
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    TFormMerge form;
    bool shownModal = false;
};

TEST_F(FormMergeTest, HasItsCaptionSizeAndTexts)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Fusion des listes"));
    EXPECT_EQ(form.size(), QSize(677, 537));
    const struct {
        const char* name;
        QString text;
    } labels[] = {
        {"Label1", "Cochez les éléments des ces deux listes que vous souhaitez conserver :"},
        {"LabelList1", "Liste locale :"},
        {"LabelList2", "Liste sauvegardée sur Internet :"},
        {"Label3", "Données :"},
    };
    for (const auto& l : labels) {
        const auto* label = form.findChild<QLabel*>(QLatin1String(l.name));
        ASSERT_NE(label, nullptr) << l.name;
        EXPECT_EQ(label->text(), l.text) << l.name;
    }
    ASSERT_NE(form.findChild<QPushButton*>(QStringLiteral("ButtonClose")), nullptr);
    EXPECT_EQ(form.ButtonClose->text(), QStringLiteral("Fermer"));
    for (const char* name : {"List1", "List2", "Memo1", "Memo2"})
        EXPECT_NE(form.findChild<QListWidget*>(QLatin1String(name)), nullptr) << name;
}

TEST_F(FormMergeTest, TheCloseBoxAndEscapeCancel)
{
    const std::function<void()> cancels[] = {
        [this] { form.close(); },
        [this] { QTest::keyClick(&form, Qt::Key_Escape); },
    };
    for (const auto& cancel : cancels) {
        QStringList merged = {"ancienne ligne"};
        EXPECT_FALSE(RunMerge(cancel, merged));
        EXPECT_TRUE(shownModal);
        EXPECT_TRUE(merged.isEmpty());
    }
}

TEST_F(FormMergeTest, FermerAppliesTheMarksTheUserLeaves)
{
    QStringList merged;
    const bool applied = RunMerge(
        [this] {
            EXPECT_EQ(Texts(form.List1), (QStringList{"Martin Paul", "Roy Léa"}));
            EXPECT_EQ(Marks(form.List1), (QList<bool>{false, true}));
            EXPECT_EQ(Texts(form.List2), (QStringList{"Martin Paul", "Petit Max"}));
            EXPECT_EQ(Marks(form.List2), (QList<bool>{true, true}));
            EXPECT_EQ(form.FullLine(form.List2, 0), Remote[1]);
            // The user keeps the local Martin and drops Roy, then presses "Fermer".
            form.List1->item(0)->setCheckState(Qt::Checked);
            form.List1->setFocus();
            form.List1->setCurrentRow(1);
            QTest::keyClick(form.List1, Qt::Key_Space);
            EXPECT_EQ(Marks(form.List1), (QList<bool>{true, false}));
            QTest::mouseClick(form.ButtonClose, Qt::LeftButton);
        },
        merged);
    EXPECT_TRUE(applied);
    EXPECT_EQ(merged, (QStringList{"Dupont;Jean", Local[1], Remote[1], "Petit;Max"}));
}

TEST_F(FormMergeTest, DoubleClickingShowsBothVersionsWithTheDifferencesInRed)
{
    QStringList merged;
    RunMerge(
        [this] {
            DoubleClick(form.List1, 0);
            EXPECT_EQ(form.List2->currentRow(), 0);
            EXPECT_EQ(Texts(form.Memo1), (QStringList{"Martin", "Paul", "Amis", "06 11", "", "Rennes"}));
            EXPECT_EQ(Texts(form.Memo2), (QStringList{"Martin", "Paul", "Travail", "06 11", "", "Rennes", "Bât. B"}));
            EXPECT_EQ(RedRows(form.Memo1, form.Memo2), (QList<int>{2}));
            EXPECT_EQ(RedRows(form.Memo2, form.Memo1), (QList<int>{2, 6}));

            EXPECT_EQ(form.Memo1->visualItemRect(form.Memo1->item(0)).height(), MemoRowHeight);
            const QImage image = form.Memo1->viewport()->grab().toImage();
            EXPECT_TRUE(HasRedPixel(image, form.Memo1->visualItemRect(form.Memo1->item(2))));
            EXPECT_FALSE(HasRedPixel(image, form.Memo1->visualItemRect(form.Memo1->item(0))));
            const QRect first = form.Memo1->visualItemRect(form.Memo1->item(0));
            EXPECT_EQ(image.pixelColor(first.right() - 2, first.center().y()),
                      form.Memo1->palette().color(QPalette::ToolTipBase));
            form.close();
        },
        merged);
    EXPECT_TRUE(shownModal);
}

TEST_F(FormMergeTest, TheRowColoursFollowTheOtherMemo)
{
    QListWidget memo, other;
    other.addItems({"Martin", "Paul"});
    const QColor red(0xCC, 0x00, 0x00);
    EXPECT_EQ(MemoTextColor(&other, 0, "Martin"), QColor(Qt::black));
    EXPECT_EQ(MemoTextColor(&other, 1, "paul"), red);
    EXPECT_EQ(MemoTextColor(&other, 2, ""), red);
    EXPECT_EQ(MemoRowBackground(true, memo.palette()), QColor(0xB5, 0xBE, 0xD6));
    EXPECT_EQ(MemoRowBackground(false, memo.palette()), memo.palette().color(QPalette::ToolTipBase));
}

TEST_F(FormMergeTest, ResizingSharesTheWidthBetweenBothSides)
{
    form.show();
    for (const QSize size : {QSize(677, 537), QSize(877, 637)}) {
        form.resize(size);
        QApplication::processEvents();
        const int w = (size.width() - 37) / 2;
        const int grown = size.height() - 537;
        EXPECT_EQ(form.List1->geometry(), QRect(10, 44, w, 125 + grown));
        EXPECT_EQ(form.List2->geometry(), QRect(w + 20, 44, w, 125 + grown));
        EXPECT_EQ(form.Memo1->geometry(), QRect(10, 200 + grown, w, 249));
        EXPECT_EQ(form.Memo2->geometry(), QRect(w + 20, 200 + grown, w, 249));
        EXPECT_EQ(form.LabelList2->x(), w + 20);
        EXPECT_EQ(form.Panel1->geometry(), QRect(0, size.height() - 53, size.width(), 53));
        EXPECT_EQ(form.ButtonClose->geometry(), QRect(576 + size.width() - 677, 12, 79, 29));
    }
    form.close();
}

} // namespace
} // namespace velmo
