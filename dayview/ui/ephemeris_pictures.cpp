#include "dayview/ui/ephemeris_pictures.h"

#include <QDir>

// Resources compiled into a static library need an explicit initialisation.
static void InitEphemerisResources()
{
    Q_INIT_RESOURCE(ephemeris);
}

namespace velmo {

namespace {

// Every picture of a resource folder, in the order of the file names.
TPictureList LoadFolder(const QString& folder)
{
    InitEphemerisResources();
    TPictureList list;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        list.append(QPixmap(dir.filePath(name)));
    return list;
}

} // namespace

QImage FullMoonPicture(int size, bool colour)
{
    InitEphemerisResources();
    const char* name = size >= 64 ? "LARGE" : size >= 32 ? "SMALL" : "TINY";
    return QImage(QStringLiteral(":/moon/MOON_%1%2").arg(colour ? "COLOR_" : "", name));
}

const TPictureList& SignPictures()
{
    static const TPictureList list = LoadFolder(QStringLiteral(":/signs"));
    return list;
}

const TPictureList& ChineseSignPictures()
{
    static const TPictureList list = LoadFolder(QStringLiteral(":/chinese"));
    return list;
}

const TPictureList& PhasePictures()
{
    static const TPictureList list = LoadFolder(QStringLiteral(":/phases"));
    return list;
}

} // namespace velmo
