#pragma once
// TMoon: a picture of the moon as it looks on a date, the unlit part painted black from the phase
// angle, with an optional red dot on the Apollo 11 landing site and an optional turn.
#include "astro/calendar.h"
#include "dayview/ui/moon_drawing.h"
#include <QImage>
#include <QLabel>

namespace velmo {

enum TMoonSize { ms64, ms32, ms16 };
enum TMoonStyle { msClassic, msColor };

class TMoon : public QLabel {
    Q_OBJECT
public:
    explicit TMoon(QWidget* parent = nullptr);

    TMoonSize MoonSize() const { return moonSize_; }
    void SetMoonSize(TMoonSize size); // always redraws
    TDateTime Date() const { return date_; }
    void SetDate(TDateTime date);     // always redraws
    TRotate Rotation() const { return rotation_; }
    void SetRotation(TRotate rotation);
    bool ShowApollo11() const { return showApollo11_; }
    void SetShowApollo11(bool show);  // used at the next redraw
    TMoonStyle MoonStyle() const { return moonStyle_; }
    void SetMoonStyle(TMoonStyle style);

    double PhaseAngle() const { return phaseAngle_; }
    const QImage& Picture() const { return picture_; }
    static TMoonGeometry Geometry(TMoonSize size);
    static TDateTime LandingInstant(); // 20 July 1969 20:17:43

signals:
    void Redrawn();

private:
    void Redraw();
    void DrawShadow(QImage& picture, const TMoonGeometry& geometry);
    void Rotate(QImage& picture, TRotate rotation);

    TMoonSize moonSize_ = ms64;
    TDateTime date_ = 0;
    TRotate rotation_ = rot_none;
    bool showApollo11_ = true;
    TMoonStyle moonStyle_ = msClassic;
    double phaseAngle_ = 0;
    TDateTime landing_ = 0;
    QImage picture_;
};

} // namespace velmo
