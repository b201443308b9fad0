// For a second reader of the export: each card file of a folder imported as the contacts tab
// imports it, then written out as the export writes it ("name.vcf") beside the contacts as the
// address book stores them ("name.book", the lines of "contacts.dat").
// Usage: vcard_export_corpus <folder of .vcf files> <output folder>
#include "common/errors/error_message.h"
#include "common/file_bytes.h"
#include "common/text_file.h"
#include "contacts/csv_table.h"
#include "contacts/vcard.h"

#include <QCoreApplication>
#include <QDir>

#include <exception>
#include <iostream>

namespace {

QStringList StoredLines(const QList<velmo::TContactFields>& contacts)
{
    QStringList lines;
    for (const velmo::TContactFields& contact : contacts) {
        QStringList fields;
        for (const QString& field : contact)
            fields << velmo::TCSVTable::Escape(field);
        lines << fields.join(u';');
    }
    return lines;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::cerr << "usage : vcard_export_corpus DOSSIER_DES_FICHES DOSSIER_DE_SORTIE\n";
        return 2;
    }
    const QDir corpus(args[1]);
    const QDir output(args[2]);
    try {
        for (const QString& name : corpus.entryList({QStringLiteral("*.vcf")}, QDir::Files, QDir::Name)) {
            const velmo::TVCardImport import = velmo::ImportVCards(velmo::ReadFileBytes(corpus.filePath(name)));
            velmo::ReplaceFileBytes(output.filePath(name), velmo::ExportVCards(import.Contacts));
            velmo::WriteTextLines(output.filePath(name.chopped(4) + QStringLiteral(".book")),
                                  StoredLines(import.Contacts));
        }
    } catch (const std::exception& error) {
        std::cerr << velmo::ErrorMessage(error) << "\n";
        return 1;
    }
    return 0;
}
