#pragma once
// The message box and the file dialogs answered by the test while the object lives: each box's
// text is recorded; a notice is answered OK, a question by the next of Answers or, once they are
// used up, by the answer the test chose; each file dialog's kind, caption and filter are recorded
// and ChosenFile answered. The real box and dialogs come back when the object goes.
#include "common/ui/file_dialogs.h"
#include "common/ui/message_box.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace velmo {

class TScriptedDialogs {
public:
    explicit TScriptedDialogs(int unanswered) : Unanswered(unanswered)
    {
        SetMsgBoxHook([this](const QString& message, int flags, const QString& caption) {
            return Answer(message, flags, caption);
        });
        SetFileDialogHook([this](TFileDialogKind kind, const QString& caption, const QString& filter) {
            DialogKinds.push_back(kind);
            DialogCaptions << caption;
            DialogFilters << filter;
            return ChosenFile;
        });
    }
    ~TScriptedDialogs()
    {
        SetMsgBoxHook(nullptr);
        SetFileDialogHook(nullptr);
    }
    TScriptedDialogs(const TScriptedDialogs&) = delete;
    TScriptedDialogs& operator=(const TScriptedDialogs&) = delete;

    QStringList Messages;       // the text of each box, in turn
    int LastFlags = 0;          // of the last box, as it was shown (question icon included)
    QString LastCaption;        // of the last box
    std::function<void()> WhileShown; // runs as each box is shown: what a test checks at that moment
    std::deque<int> Answers;    // of the questions, in turn
    int Unanswered;             // what a question gets once Answers are used up
    std::vector<TFileDialogKind> DialogKinds; // of each file dialog, in turn
    QStringList DialogCaptions;
    QStringList DialogFilters;
    QString ChosenFile;         // what every file dialog answers; empty: the user cancels

private:
    static constexpr int ButtonSet = 0x0F;

    int Answer(const QString& message, int flags, const QString& caption)
    {
        Messages << message;
        LastFlags = flags;
        LastCaption = caption;
        if (WhileShown)
            WhileShown();
        if ((flags & ButtonSet) == MB_OK)
            return IDOK;
        if (Answers.empty())
            return Unanswered;
        const int answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};

} // namespace velmo
