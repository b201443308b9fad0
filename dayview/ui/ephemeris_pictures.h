#pragma once
// The pictures of the almanac tab, stored with the program as Qt resources.
#include <QImage>
#include <QPixmap>
#include <QVector>

namespace velmo {

using TPictureList = QVector<QPixmap>;

// Full-moon picture of 64, 32 or 16 pixels: 16 greys, or in colour.
QImage FullMoonPicture(int size, bool colour);
// 12 western signs from "Bélier" to "Poissons" (32 x 32).
const TPictureList& SignPictures();
// 12 Chinese animals from "Rat" to "Cochon" (32 x 32).
const TPictureList& ChineseSignPictures();
// 8 symbols (16 x 16): moonrise, moonset, new moon, first quarter, full moon, last quarter,
// sunrise, sunset.
const TPictureList& PhasePictures();

} // namespace velmo
