// The message box and the desktop opening, through the hooks that tests script.
#include "common/ui/message_box.h"
#include "common/ui/shell_open.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(MsgBox, QuestionSetsGetTheQuestionIcon)
{
    struct Case {
        int flags;
        int expectedFlags;
    };
    const Case cases[] = {
        {MB_OK | MB_ICONINFORMATION, MB_OK | MB_ICONINFORMATION},
        {MB_YESNO, MB_YESNO | MB_ICONQUESTION},
        {MB_YESNOCANCEL, MB_YESNOCANCEL | MB_ICONQUESTION},
        {MB_YESNO | MB_ICONINFORMATION, MB_YESNO | MB_ICONQUESTION},
        {MB_OK | MB_ICONERROR, MB_OK | MB_ICONERROR},
    };
    for (const Case& c : cases) {
        int seenFlags = -1;
        QString seenCaption;
        SetMsgBoxHook([&](const QString&, int flags, const QString& caption) {
            seenFlags = flags;
            seenCaption = caption;
            return IDNO;
        });
        EXPECT_EQ(MsgBox(QStringLiteral("Question ?"), c.flags), IDNO);
        EXPECT_EQ(seenFlags, c.expectedFlags) << c.flags;
        EXPECT_EQ(seenCaption, QStringLiteral("Velmo"));
    }
    SetMsgBoxHook(nullptr);
}

TEST(ShellOpen, GoesThroughTheHookWithTargetAndParameters)
{
    QStringList seen;
    SetShellOpenHook([&](const QString& target, const QString& parameters) { seen << target << parameters; });
    ShellOpen(QStringLiteral("mailto:a@b.fr"));
    ShellOpen(QStringLiteral("/opt/editor"), QStringLiteral("\"lettre 1.rtf\""));
    SetShellOpenHook(nullptr);
    EXPECT_EQ(seen, (QStringList{"mailto:a@b.fr", "", "/opt/editor", "\"lettre 1.rtf\""}));
}

} // namespace
} // namespace velmo
