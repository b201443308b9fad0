// The Windows-1252 / CR LF file boundary: reading every line-end form, writing exactly, and
// failures that leave the old file and name the file in French.
#include "common/errors/error_message.h"
#include "common/text_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velmo {
namespace {

// A device that takes the first bytes given and then refuses, as a disk that fills up does.
class FailingDevice : public QBuffer {
public:
    explicit FailingDevice(qint64 capacity) : capacity_(capacity) {}

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        const qint64 room = capacity_ - size();
        if (room <= 0)
            return -1;
        return QBuffer::writeData(data, std::min(length, room));
    }

private:
    qint64 capacity_;
};

class TextFileTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QByteArray Bytes(const char* name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteBytes(const char* name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir;
};

TEST_F(TextFileTest, ReadsEveryLineEndAndWritesWindowsTextWithCrLf)
{
    WriteBytes("mixte.fet", QByteArray("0101=No\xebl\r\n0202=b\n0303=c\r0404=d"));
    EXPECT_EQ(ReadTextLines(Path("mixte.fet")),
              (QStringList{QStringLiteral("0101=Noël"), "0202=b", "0303=c", "0404=d"}));
    WriteTextLines(Path("copie.fet"), {QStringLiteral("0101=Noël €"), QString()});
    EXPECT_EQ(Bytes("copie.fet"), QByteArray("0101=No\xebl \x80\r\n\r\n"));
}

TEST_F(TextFileTest, ADeviceThatFailsHalfWayIsReportedWithTheFileName)
{
    FailingDevice device(10);
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    try {
        WriteEncodedLines(device, {QStringLiteral("0101=Jour de l'an"), QStringLiteral("1225=Noël")},
                          QStringLiteral("Famille.fet"));
        FAIL() << "no error";
    } catch (const EFileError& error) {
        EXPECT_EQ(error.Code(), TErrorCode::FileUnwritable);
        EXPECT_EQ(ErrorMessage(error), "Impossible d'écrire le fichier Famille.fet : erreur d'écriture");
    }
}

TEST_F(TextFileTest, FailedWritesKeepTheOldFile)
{
    WriteBytes("garde.fet", "0101=A\r\n");
    // A character without a Windows-1252 byte is refused before the disk is touched.
    EXPECT_THROW(WriteTextLines(Path("garde.fet"), {QStringLiteral("0101=ł")}), EEncodingError);
    EXPECT_EQ(Bytes("garde.fet"), QByteArray("0101=A\r\n"));

    struct Case {
        QString path;
        const char* message;
    };
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("dossier.fet")));
    const Case cases[] = {
        {Path("absent/x.fet"), "Impossible d'écrire le fichier x.fet : dossier introuvable"},
        {Path("dossier.fet"), "Impossible d'écrire le fichier dossier.fet : c'est un dossier"},
    };
    for (const Case& c : cases) {
        try {
            WriteTextLines(c.path, {QStringLiteral("0101=B")});
            ADD_FAILURE() << c.message;
        } catch (const EFileError& error) {
            EXPECT_EQ(ErrorMessage(error), c.message);
        }
    }
}

TEST_F(TextFileTest, UnreadableFilesSayWhy)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("dossier.fet")));
    ASSERT_TRUE(QFile::link(Path("absent"), Path("lien.fet")));
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"absent.fet", "Impossible de lire le fichier absent.fet : fichier introuvable"},
        {"lien.fet", "Impossible de lire le fichier lien.fet : fichier introuvable"},
        {"dossier.fet", "Impossible de lire le fichier dossier.fet : c'est un dossier"},
    };
    for (const auto& c : cases) {
        try {
            ReadTextLines(Path(c.name));
            ADD_FAILURE() << c.name;
        } catch (const EFileError& error) {
            EXPECT_EQ(ErrorMessage(error), c.message);
        }
    }
}

} // namespace
} // namespace velmo
