#pragma once
// Words added to a window's caption while a long operation runs ("Velmo - Envoi en cours"); the
// caption comes back when the operation ends, however it ends.
#include <QString>
#include <QWidget>

namespace velmo {

class TCaptionWords {
public:
    TCaptionWords(QWidget* window, const QString& words) : window_(window), caption_(window->windowTitle())
    {
        window_->setWindowTitle(caption_ + words);
    }
    ~TCaptionWords() { window_->setWindowTitle(caption_); }
    TCaptionWords(const TCaptionWords&) = delete;
    TCaptionWords& operator=(const TCaptionWords&) = delete;

private:
    QWidget* window_;
    QString caption_;
};

} // namespace velmo
