#include "app/ini.h"

#include "common/text_file.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velmo {

TIni::TIni(const QString& path) : iniPath_(path.isEmpty() ? DefaultIniPath() : path)
{
    if (QFileInfo::exists(iniPath_))
        lines_ = ReadTextLines(iniPath_, stamp_);
}

QString TIni::DefaultIniPath()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return program.absolutePath() + u'/' + program.completeBaseName() + QStringLiteral(".ini");
}

qsizetype TIni::IndexOf(const QString& name) const
{
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const qsizetype equals = lines_[i].indexOf(u'=');
        if (equals >= 0 && QStringView(lines_[i]).left(equals).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TIni::Value(const QString& name) const
{
    const qsizetype i = IndexOf(name);
    return i < 0 ? QString() : lines_[i].mid(lines_[i].indexOf(u'=') + 1);
}

bool TIni::GetB(const QString& name, bool defaultValue) const
{
    const QString value = Value(name);
    if (value.isEmpty())
        return defaultValue;
    return value.toLower() == QStringLiteral("true") || value == QStringLiteral("1");
}

int TIni::GetI(const QString& name, int defaultValue) const
{
    bool ok = false;
    const int value = Value(name).trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

double TIni::GetF(const QString& name, double defaultValue) const
{
    // The program's decimal separator is ",".
    bool ok = false;
    const double value = QString(Value(name)).replace(u',', u'.').trimmed().toDouble(&ok);
    return ok && !Value(name).contains(u'.') ? value : defaultValue;
}

QString TIni::GetS(const QString& name, const QString& defaultValue) const
{
    const QString value = Value(name);
    return value.isEmpty() ? defaultValue : value;
}

void TIni::SetB(const QString& name, bool value)
{
    SetS(name, value ? QStringLiteral("True") : QStringLiteral("False"));
}

void TIni::SetI(const QString& name, int value)
{
    SetS(name, QString::number(value));
}

void TIni::SetS(const QString& name, const QString& value)
{
    // A value the file cannot hold is refused before the store changes, so later writes still work.
    ToWindows1252(value);
    Refresh();
    if (Value(name) == value && pending_.isEmpty())
        return;
    if (Value(name) != value) {
        Apply(name, value);
        pending_.removeIf([&](const auto& change) { return change.first.compare(name, Qt::CaseInsensitive) == 0; });
        pending_.append({name, value});
    }
    Flush();
}

void TIni::Apply(const QString& name, const QString& value)
{
    const qsizetype i = IndexOf(name);
    if (value.isEmpty()) {
        if (i >= 0)
            lines_.removeAt(i);
    } else if (i >= 0) {
        lines_[i] = lines_[i].left(lines_[i].indexOf(u'=') + 1) + value;
    } else {
        lines_.append(name + u'=' + value);
    }
}

void TIni::Refresh()
{
    if (FileUnchanged(iniPath_, stamp_, MaxFileMegabytes))
        return;
    try {
        TFileStamp stamp;
        const QStringList lines = QFileInfo::exists(iniPath_) ? ReadTextLines(iniPath_, stamp) : QStringList();
        lines_ = lines;
        stamp_ = stamp;
    } catch (const std::exception&) {
        return; // what the program knows stays; the next write tells why the file fails
    }
    for (const auto& [name, value] : pending_)
        Apply(name, value);
}

bool TIni::Flush()
{
    if (pending_.isEmpty())
        return true;
    if (readOnly_)
        return false;
    try {
        Commit();
    } catch (const std::exception& error) {
        const bool news = !failing_;
        failing_ = true;
        if (failure_)
            failure_(error, news);
        return false;
    }
    return true;
}

void TIni::Commit()
{
    stamp_ = WriteTextLines(iniPath_.isEmpty() ? DefaultIniPath() : iniPath_, lines_, TFileAccess::Private);
    pending_.clear();
    failing_ = false;
}

QStringList TIni::PendingLines() const
{
    QStringList lines;
    for (const auto& [name, value] : pending_)
        lines << name + u'=' + value;
    return lines;
}

} // namespace velmo
