#include "dayview/ui/ephemeris_page.h"

#include "app/dates/equation_of_time.h"
#include "app/dates/uni_dates.h"
#include "app/time_formats.h"
#include "astro/lunar.h"
#include "astro/sun.h"
#include "dayview/ephemeris_texts.h"
#include "dayview/moon_day.h"
#include "dayview/rise_set_day.h"
#include "astro/delta_t.h"
#include "dayview/ui/mooncomp.h"

#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <cmath>

namespace velmo {

namespace {

constexpr int DesignWidth = 489;
constexpr int DesignHeight = 450;
// Wide enough for a first and a second rising or setting of one day, "00:23:41 · 2ᵉ coucher 23:56 UTC".
constexpr int RiseSetFieldWidth = 185;
const QColor MoonFieldColour(226, 228, 234); // light grey, set off from the window
const QColor SunFieldColour(255, 255, 204);
// Hints of the rising and setting fields; a second event of the day is added below them.
const QString MoonriseHint = QStringLiteral("Lever de lune");
const QString MoonsetHint = QStringLiteral("Coucher de lune");
const QString SunriseHint = QStringLiteral("Lever de soleil");
const QString SunsetHint = QStringLiteral("Coucher de soleil");

// A date-time value in whole milliseconds since 30 December 1899.
long long MillisecondsSinceDateZero(TDateTime value)
{
    return std::llround(value * double(MillisecondsPerDay));
}

} // namespace

TEphemerisPage::TEphemerisPage(AppState& state, DayView& dayView, QWidget* parent)
    : QFrame(parent), state_(state), dayView_(dayView)
{
    setMinimumSize(DesignWidth, DesignHeight);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    Moon1 = new TMoon(this);
    Moon1->move(18, 19);
    Moon1->SetMoonStyle(msColor);
    Moon1->SetRotation(rot_none);
    Moon1->SetShowApollo11(true);
    zodiac = AddPicture(87, 18, 32, QString());
    chineseZodiac = AddPicture(87, 54, 32, QString());
    lune_phase = AddLabel(QString(), 17, 123, 240);
    MoonAge = AddLabel(QString(), 17, 142, 240);

    IMoon01 = AddPicture(17, 180, 16, MoonriseHint);
    lune_lever = AddField(35, 179, RiseSetFieldWidth, MoonriseHint, MoonFieldColour);
    IMoon02 = AddPicture(18, 200, 16, MoonsetHint);
    lune_coucher = AddField(35, 199, RiseSetFieldWidth, MoonsetHint, MoonFieldColour);

    Label13 = AddLabel(QStringLiteral("Phases courantes:"), 20, 251, 150);
    INewMoon = AddPicture(21, 266, 16, QStringLiteral("Nouvelle lune"));
    edt_nouvelle_lune = AddField(41, 266, 130, QStringLiteral("Nouvelle lune"), MoonFieldColour);
    IFirstQuarter = AddPicture(21, 286, 16, QStringLiteral("Premier quartier"));
    edt_premier_quartier = AddField(41, 286, 130, QStringLiteral("Premier quartier"), MoonFieldColour);
    IFullMoon = AddPicture(21, 306, 16, QStringLiteral("Pleine lune"));
    edt_pleine_lune = AddField(41, 306, 130, QStringLiteral("Pleine lune"), MoonFieldColour);
    ILastQuarter = AddPicture(21, 326, 16, QStringLiteral("Dernier quartier"));
    edt_dernier_quartier = AddField(41, 326, 130, QStringLiteral("Dernier quartier"), MoonFieldColour);

    const QString lunarEclipse = QStringLiteral("Prochaine éclipse de lune");
    Label6 = AddLabel(QStringLiteral("Prochaine éclipse:"), 21, 388, 150);
    val_mooneclipse = AddField(21, 402, 170, lunarEclipse, MoonFieldColour);
    val_mooneclipse2 = AddField(21, 419, 170, lunarEclipse, MoonFieldColour);

    Label5 = AddLabel(QStringLiteral("Heure courante:"), 140, 32, 180, true);
    LabelHeureCourante = AddLabel(QString(), 398, 32, 70, true);
    Label3 = AddLabel(QStringLiteral("Heure solaire:"), 140, 57, 200, true);
    heureSolaire = AddLabel(QString(), 398, 57, 70, true);
    LabelUTCTime = AddLabel(QStringLiteral("Heure GMT (UTC):"), 140, 73, 180, true);
    UTCTime = AddLabel(QString(), 398, 73, 70, true);
    SwatchBeats = AddLabel(QStringLiteral("Swatch .beats:"), 140, 89, 180, true);
    BMTTime = AddLabel(QString(), 398, 89, 70, true);
    for (QLabel* value : {LabelHeureCourante, heureSolaire, UTCTime, BMTTime})
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The sun's column reaches further left than its first design by the width a second rising or
    // setting needs, so that its pictures and fields stay aligned.
    constexpr int SunColumnShift = RiseSetFieldWidth - 135;
    Label2 = AddLabel(QStringLiteral("Distance Terre-Soleil:"), 326 - SunColumnShift, 169, 150, true);
    distance = AddField(326 - SunColumnShift, 183, 140 + SunColumnShift, QString(), SunFieldColour, true);
    IDawn = AddPicture(325 - SunColumnShift, 203, 16, QStringLiteral("Lever du soleil"), true);
    soleil_lever = AddField(342 - SunColumnShift, 203, RiseSetFieldWidth, SunriseHint, SunFieldColour, true);
    IDusk = AddPicture(325 - SunColumnShift, 224, 16, QStringLiteral("Coucher du soleil"), true);
    soleil_coucher = AddField(342 - SunColumnShift, 223, RiseSetFieldWidth, SunsetHint, SunFieldColour, true);
    dj = AddLabel(QString(), 300, 259, 185, true);
    dj->setFixedHeight(32);
    dj->setAlignment(Qt::AlignCenter);

    Label1 = AddLabel(QStringLiteral("Décalages:"), 325 - SunColumnShift, 300, 150, true);
    TimeShift = AddField(325 - SunColumnShift, 315, 152 + SunColumnShift, QString(), SunFieldColour, true);
    TimeShift2 = AddField(325 - SunColumnShift, 332, 152 + SunColumnShift, QString(), SunFieldColour, true);

    const QString solarEclipse = QStringLiteral("Prochaine éclipse de soleil");
    Label7 = AddLabel(QStringLiteral("Prochaine éclipse:"), 325 - SunColumnShift, 389, 150, true);
    val_suneclipse = AddField(325 - SunColumnShift, 403, 152 + SunColumnShift, solarEclipse, SunFieldColour, true);
    val_suneclipse2 = AddField(325 - SunColumnShift, 420, 152 + SunColumnShift, solarEclipse, SunFieldColour, true);
}

QLabel* TEphemerisPage::AddLabel(const QString& text, int x, int y, int width, bool rightAnchored)
{
    auto* label = new QLabel(text, this);
    // 14 pixels high: a label 14 pixels above its field stays clear of it.
    label->setGeometry(x, y, width, 14);
    if (rightAnchored) {
        rightAnchored_.append(label);
        rightAnchoredX_.append(x);
    }
    return label;
}

QLabel* TEphemerisPage::AddPicture(int x, int y, int size, const QString& hint, bool rightAnchored)
{
    QLabel* picture = AddLabel(QString(), x, y, size, rightAnchored);
    picture->setFixedSize(size, size);
    picture->setToolTip(hint);
    return picture;
}

QLineEdit* TEphemerisPage::AddField(int x, int y, int width, const QString& hint, const QColor& background,
                                   bool rightAnchored)
{
    auto* field = new QLineEdit(this);
    field->setReadOnly(true);
    field->setFrame(false);
    field->setGeometry(x, y, width, 16);
    field->setToolTip(hint);
    QPalette colours = field->palette();
    colours.setColor(QPalette::Base, background);
    field->setPalette(colours);
    if (rightAnchored) {
        rightAnchored_.append(field);
        rightAnchoredX_.append(x);
    }
    return field;
}

void TEphemerisPage::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const int shift = std::max(0, width() - DesignWidth);
    for (int i = 0; i < rightAnchored_.size(); ++i)
        rightAnchored_[i]->move(rightAnchoredX_[i] + shift, rightAnchored_[i]->y());
}

void TEphemerisPage::DrawPicture(const TPictureList& list, int index, QLabel* control)
{
    if (index >= 0 && index < list.size())
        control->setPixmap(list[index].copy());
}

void TEphemerisPage::LoadPhasesPictures()
{
    QLabel* const controls[] = {IMoon01, IMoon02, INewMoon, IFirstQuarter, IFullMoon, ILastQuarter, IDawn, IDusk};
    for (int i = 0; i < 8; ++i)
        DrawPicture(PhasePictures(), i, controls[i]);
}

void TEphemerisPage::UpdateZodiac(TDateTime date)
{
    const int sign = ZodiacSignIndex(date);
    DrawPicture(SignPictures(), sign - 1, zodiac);
    zodiac->setToolTip(WesternSignName(sign));
    try {
        const TChineseSign chinese = ChineseSignOf(date);
        DrawPicture(ChineseSignPictures(), chinese.Branch, chineseZodiac);
        chineseZodiac->setToolTip(ChineseSignHint(chinese));
    } catch (...) {
        chineseZodiac->setToolTip(QStringLiteral("Année non prise en charge"));
    }
}

void TEphemerisPage::ShowMoonFields(TDateTime x)
{
    const bool utc = state_.CheckUTC;
    Moon1->SetDate(x);
    const TMoonDay moon = ComputeMoonDay(x, state_.CityLatitude, state_.CityLongitude, state_.OffsetHours / 24.0);
    ShowRiseSet(lune_lever, MoonriseHint, moon.Sky.Rise, TBody::Moon, TRiseSetEvent::Rise);
    ShowRiseSet(lune_coucher, MoonsetHint, moon.Sky.Set, TBody::Moon, TRiseSetEvent::Set);
    lune_phase->setText(MoonPhaseText(moon.IlluminatedFraction, moon.Phase));

    edt_nouvelle_lune->setText(FormatDayTime(moon.Phases.NewMoon, utc));
    edt_premier_quartier->setText(FormatDayTime(moon.Phases.FirstQuarter, utc));
    edt_pleine_lune->setText(FormatDayTime(moon.Phases.FullMoon, utc));
    edt_dernier_quartier->setText(FormatDayTime(moon.Phases.LastQuarter, utc));

    ShowEclipse(moon.Eclipse, val_mooneclipse, val_mooneclipse2);
}

void TEphemerisPage::ShowSunFields(TDateTime x)
{
    const double offsetDays = state_.OffsetHours / 24.0;
    const TBodyDay today = ComputeBodyDay(TBody::Sun, x, state_.CityLatitude, state_.CityLongitude, offsetDays);
    ShowRiseSet(soleil_lever, SunriseHint, today.Rise, TBody::Sun, TRiseSetEvent::Rise);
    ShowRiseSet(soleil_coucher, SunsetHint, today.Set, TBody::Sun, TRiseSetEvent::Set);
    const TBodyDay yesterday =
        ComputeBodyDay(TBody::Sun, x - 1, state_.CityLatitude, state_.CityLongitude, offsetDays);
    dj->setText(DayLengthText(today.TimeUp, yesterday.TimeUp));

    ShowEclipse(NextEclipseAround(x, true), val_suneclipse, val_suneclipse2);
}

void TEphemerisPage::ShowEclipse(const TEclipseFound& eclipse, QLineEdit* dateField, QLineEdit* kindField)
{
    dateField->setText(chdateyeartime(eclipse.Instant + state_.OffsetHours / 24.0, state_.CheckUTC));
    kindField->setText(EclipseKindName(eclipse.Kind));
}

// A second rising or setting the same day follows the first in the field, and is told to the second
// in its hint.
void TEphemerisPage::ShowRiseSet(QLineEdit* field, const QString& hint, const TRiseSet& event, TBody body,
                                TRiseSetEvent kind)
{
    field->setText(RiseSetText(event, body, kind, state_.CheckUTC));
    const QString again = SecondRiseSetText(event, kind, state_.CheckUTC);
    field->setToolTip(again.isEmpty() ? hint : hint + QStringLiteral("\n") + again);
}

void TEphemerisPage::ShowSunDistance(TDateTime instant)
{
    distance->setText(SunDistanceText(SunDistanceAU(DynamicalTime(instant))));
}

void TEphemerisPage::TimerTimeTimer()
{
    try {
        const long long localMs = MillisecondsSinceDateZero(LocalNow());
        const TDateTime today = std::floor(double(localMs) / double(MillisecondsPerDay));
        const double now = double(localMs) / double(MillisecondsPerDay) - today;
        MoonAge->setText(QStringLiteral("Age: ") + FormatMoonAge(MoonAgeDays(DynamicalTime(state_.SelectedDate)) + now));
        LabelHeureCourante->setText(LongTimeText(now));
        if (localMs - std::llround(today * double(MillisecondsPerDay)) < 1000) {
            dayView_.ShowGregorianDate(today);
            dayView_.SetDate();
        }

        const int longitudeSeconds = LongitudeShiftSeconds(state_.CityLongitude);
        TimeShift->setText(LongitudeShiftText(longitudeSeconds));
        const double equation = EquationOfTime(state_.SelectedDate);
        TimeShift2->setText(EquationOfTimeText(equation));
        UTCTime->setText(LongTimeText(UtcNow()));
        const double offset = SolarOffsetDays(longitudeSeconds, equation, state_.OffsetHours, state_.CheckUTC);
        heureSolaire->setText(LongTimeText(SolarTimeOfDay(now, offset)));
        Label3->setText(SolarOffsetLabel(offset));
        ShowSunDistance(std::floor(dayView_.GetPickedDate()) + now);
    } catch (...) {
        // A failing tick leaves the remaining clock fields as they were until the next one.
    }
}

void TEphemerisPage::SwatchTimerTimer()
{
    BMTTime->setText(SwatchBeatsText(UtcNow()));
}

} // namespace velmo
