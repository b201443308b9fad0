// The corpus of vCard files written by other address books and phones (tests/contacts/vcard/,
// SOURCES.md says where each comes from): what the import reads from each file, and the way back
// of every file through an export.
#include "contacts/vcard_corpus.h"

#include <gtest/gtest.h>

namespace velmo::testing {
namespace {

TEST(VCardCorpus, EachFileGivesTheContactsItsExpectedFileLists)
{
    const QStringList files = CorpusFiles();
    ASSERT_GE(files.size(), 15);
    for (const QString& file : files) {
        const QStringList read = ImportText(ImportVCards(CorpusFile(file)));
        const QStringList expected = ExpectedText(file);
        EXPECT_EQ(read, expected) << file.toStdString() << " gives:\n"
                                  << read.join(u'\n').toStdString() << "\n(end of " << file.toStdString() << ")";
    }
}

// import → export → import gives the same book, with nothing to write in Latin letters and no card
// left out, and the second export is the first one.
TEST(VCardCorpus, EveryFileComesBackTheSameThroughAnExport)
{
    for (const QString& file : CorpusFiles()) {
        const TVCardImport first = ImportVCards(CorpusFile(file));
        const QByteArray exported = ExportVCards(first.Contacts);
        const TVCardImport second = ImportVCards(exported);
        EXPECT_EQ(ImportText(second), ImportText(TVCardImport{first.Contacts, {}, {}})) << file.toStdString();
        EXPECT_EQ(ExportVCards(second.Contacts), exported) << file.toStdString();
    }
}

} // namespace
} // namespace velmo::testing
