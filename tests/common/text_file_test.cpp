// The Windows-1252 / CR LF file boundary: reading every line-end form, writing exactly, refusing
// what is not a regular file of a sane size, and failures that leave the old file and name the
// file in French.
#include "common/errors/error_message.h"
#include "common/file_bytes.h"
#include "common/text_file.h"
#include "support/qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace velmo {
namespace {

// A limit on the size of the files the process writes: a write past it fails (EFBIG), as a disk
// that fills up half-way through a save does.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        ignoredSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, ignoredSignal_);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*ignoredSignal_)(int) = nullptr;
};

// The French message of reading the file, or "read" when it reads. A read still waiting after
// 30 s (for a pipe's writer) is released by opening the pipe for writing, and reported.
std::string ReadMessage(const QString& path)
{
    std::promise<std::string> result;
    std::future<std::string> message = result.get_future();
    std::thread reader([&] {
        try {
            ReadTextLines(path);
            result.set_value("read");
        } catch (const std::exception& error) {
            result.set_value(ErrorMessage(error));
        }
    });
    std::string waited;
    if (message.wait_for(std::chrono::seconds(30)) == std::future_status::timeout) {
        const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        waited = "the read was waiting for a writer";
    }
    reader.join();
    return waited.empty() ? message.get() : waited;
}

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
    // A file of that many zero bytes, without using the disk.
    void WriteZeros(const char* name, qint64 size) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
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

TEST_F(TextFileTest, AWriteThatFailsHalfWayKeepsTheOldFileAndNamesIt)
{
    WriteBytes("Famille.fet", "0101=A\r\n");
    const QStringList lines(200, QStringLiteral("0101=Jour de l'an"));
    try {
        const TFileSizeLimit limit(100);
        WriteTextLines(Path("Famille.fet"), lines);
        ADD_FAILURE() << "no error";
    } catch (const EFileError& error) {
        EXPECT_EQ(error.Code(), TErrorCode::FileUnwritable);
        EXPECT_EQ(ErrorMessage(error), "Impossible d'écrire le fichier Famille.fet : erreur d'écriture");
    }
    EXPECT_EQ(Bytes("Famille.fet"), QByteArray("0101=A\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Famille.fet")});
}

TEST_F(TextFileTest, FailedWritesKeepTheOldFile)
{
    WriteBytes("garde.fet", "0101=A\r\n");
    // A character without a Windows-1252 byte is refused before the disk is touched.
    EXPECT_THROW(WriteTextLines(Path("garde.fet"), {QStringLiteral("0101=ł")}), EEncodingError);
    EXPECT_EQ(Bytes("garde.fet"), QByteArray("0101=A\r\n"));

    struct Case {
        QString Path;
        const char* Message;
    };
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("dossier.fet")));
    const Case cases[] = {
        {Path("absent/x.fet"), "Impossible d'écrire le fichier x.fet : dossier introuvable"},
        {Path("dossier.fet"), "Impossible d'écrire le fichier dossier.fet : c'est un dossier"},
    };
    for (const Case& c : cases) {
        try {
            WriteTextLines(c.Path, {QStringLiteral("0101=B")});
            ADD_FAILURE() << c.Message;
        } catch (const EFileError& error) {
            EXPECT_EQ(ErrorMessage(error), c.Message);
        }
    }
}

TEST_F(TextFileTest, UnreadableFilesSayWhy)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("dossier.fet")));
    ASSERT_TRUE(QFile::link(Path("absent"), Path("lien.fet")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("tube.fet")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Path("zero.fet")));
    WriteZeros("gros.fet", 16 * 1024 * 1024 + 1);
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"absent.fet", "Impossible de lire le fichier absent.fet : fichier introuvable"},
        {"lien.fet", "Impossible de lire le fichier lien.fet : fichier introuvable"},
        {"dossier.fet", "Impossible de lire le fichier dossier.fet : c'est un dossier"},
        // A pipe without a writer would wait for ever, the zero device grow for ever.
        {"tube.fet", "Impossible de lire le fichier tube.fet : ce n'est pas un fichier ordinaire"},
        {"zero.fet", "Impossible de lire le fichier zero.fet : ce n'est pas un fichier ordinaire"},
        {"gros.fet", "Impossible de lire le fichier gros.fet : fichier trop gros (plus de 16 Mo)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadMessage(Path(c.name)), c.message);
}

TEST_F(TextFileTest, AFileOfExactlyTheLimitIsReadAndOneByteMoreIsRefused)
{
    const qint64 megabyte = 1024 * 1024;
    WriteZeros("juste.fet", megabyte);
    EXPECT_EQ(ReadFileBytes(Path("juste.fet"), 1), QByteArray(megabyte, '\0'));
    WriteZeros("trop.fet", megabyte + 1);
    try {
        ReadFileBytes(Path("trop.fet"), 1);
        ADD_FAILURE() << "read";
    } catch (const EFileError& error) {
        EXPECT_EQ(error.Code(), TErrorCode::FileUnreadable);
        EXPECT_EQ(ErrorMessage(error), "Impossible de lire le fichier trop.fet : fichier trop gros (plus de 1 Mo)");
    }
}

TEST_F(TextFileTest, ASaveThroughALinkKeepsTheLinkAndThePermissions)
{
    WriteBytes("vrai.ini", "Page=1\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(Path("vrai.ini")).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("vrai.ini"), Path("velmo.ini")));

    WriteTextLines(Path("velmo.ini"), {QStringLiteral("Page=2")});

    EXPECT_TRUE(QFileInfo(Path("velmo.ini")).isSymLink());
    EXPECT_EQ(Bytes("vrai.ini"), QByteArray("Page=2\r\n"));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(Path("vrai.ini")).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    // Nothing is left beside them: the new file took the old one's name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{QStringLiteral("velmo.ini"), QStringLiteral("vrai.ini")}));
}

TEST_F(TextFileTest, ACreatedFileNeverTakesTheNameOfAnother)
{
    EXPECT_TRUE(CreateFileBytes(Path("neuf.fet"), "0101=A\r\n"));
    EXPECT_EQ(Bytes("neuf.fet"), QByteArray("0101=A\r\n"));

    // A file, a folder or a link that leads nowhere keeps the name; nothing is written.
    WriteBytes("garde.fet", "0101=B\r\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("dossier.fet")));
    ASSERT_TRUE(QFile::link(Path("absent"), Path("lien.fet")));
    for (const char* name : {"neuf.fet", "garde.fet", "dossier.fet", "lien.fet"})
        EXPECT_FALSE(CreateFileBytes(Path(name), "0101=C\r\n")) << name;
    EXPECT_EQ(Bytes("neuf.fet"), QByteArray("0101=A\r\n"));
    EXPECT_EQ(Bytes("garde.fet"), QByteArray("0101=B\r\n"));
    EXPECT_FALSE(QFileInfo::exists(Path("absent")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"dossier.fet", "garde.fet", "lien.fet", "neuf.fet"}));

    try {
        CreateFileBytes(Path("absent/x.fet"), "0101=D\r\n");
        ADD_FAILURE() << "created";
    } catch (const EFileError& error) {
        EXPECT_EQ(ErrorMessage(error), "Impossible d'écrire le fichier x.fet : dossier introuvable");
    }
}

TEST(Windows1252, TellsTheCharactersItHoldsAndTheTextsThatFit)
{
    struct Case {
        char32_t Code;
        bool Held;
    };
    const Case cases[] = {{U'a', true},    {U'\r', true},    {U'é', true},    {U'ÿ', true},    {U'€', true},
                          {U'Œ', true},    {U'Ÿ', true},      {U'ž', true},    {U'Ω', false},   {U'ł', false},
                          {0x2713, false}, {0x1F600, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsWindows1252Character(c.Code), c.Held) << static_cast<unsigned>(c.Code);
        EXPECT_EQ(FitsWindows1252(QString::fromUcs4(&c.Code, 1)), c.Held) << static_cast<unsigned>(c.Code);
    }
    EXPECT_TRUE(FitsWindows1252(QString()));
    EXPECT_TRUE(FitsWindows1252(QStringLiteral("Œuvre à 12 €")));
    EXPECT_FALSE(FitsWindows1252(QStringLiteral("Œuvre ✓")));
}

// A text with a surrogate half that has lost its pair.
QString WithLoneSurrogate(const char* before, char16_t half, const char* after)
{
    return QString::fromUtf8(before) + QChar(half) + QString::fromUtf8(after);
}

TEST(Windows1252, AnyTextIsWrittenWithWhatItCannotHoldReplacedAndCounted)
{
    const struct {
        QString Text;
        QString Written; // as Windows-1252 reads it back
        int Replaced;
    } cases[] = {
        {QStringLiteral("Œuvre à 12 €"), QStringLiteral("Œuvre à 12 €"), 0},
        {QString(), QString(), 0},
        {QStringLiteral("Réunion avec Łukasz"), QStringLiteral("Réunion avec Lukasz"), 1},
        {QStringLiteral("安藤 à Kyōto"), QStringLiteral("an teng à Kyoto"), 3},
        {QStringLiteral("Ωmega, Москва"), QStringLiteral("Omega, Moskva"), 7},
        // A letter and its accent, composed, are held: nothing is replaced.
        {QStringLiteral("Cafe\u0301"), QStringLiteral("Café"), 0},
        // No Latin letters for these: each code point becomes one "?".
        {QStringLiteral("✓ 😀 \uFFFD"), QStringLiteral("? ? ?"), 3},
        {WithLoneSurrogate("a", 0xD800, "b"), QStringLiteral("a?b"), 1},
        {WithLoneSurrogate("fin", 0xDC00, ""), QStringLiteral("fin?"), 1},
    };
    for (const auto& c : cases) {
        const TWindows1252Text text = ToWindows1252Replacing(c.Text);
        EXPECT_EQ(FromWindows1252(text.Bytes), c.Written) << c.Text.toStdString();
        EXPECT_EQ(text.Replaced, c.Replaced) << c.Text.toStdString();
    }
}

TEST(Windows1252, LinesAreWrittenWithCrLfAndTheirReplacementsAddedUp)
{
    const TWindows1252Text text =
        TextBytesReplacing({QStringLiteral("« Łukasz »"), QString(), QStringLiteral("安藤\tété")});
    EXPECT_EQ(text.Bytes, QByteArray("\xab Lukasz \xbb\r\n\r\nan teng\t\xe9t\xe9\r\n"));
    EXPECT_EQ(text.Replaced, 3);
    EXPECT_EQ(TextBytesReplacing({QStringLiteral("Œuvre")}).Bytes, TextBytes({QStringLiteral("Œuvre")}));
}

} // namespace
} // namespace velmo
