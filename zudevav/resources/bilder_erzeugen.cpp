// Draws the calendar's fourteen background pictures and the five sample pictures:
//   QT_QPA_PLATFORM=offscreen zindor_bilder_erzeugen <zudevav/resources>
// The pictures are committed; rerun this after changing a drawing (cmake --build . --target bilder_neu).
// Every picture is drawn from shapes and a fixed random seed, so a rerun gives the same files.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

// Size of every background picture; the sample pictures pass their own sizes.
constexpr int kBreite = 800;
constexpr int kHoehe = 600;

// A plain picture in 32-bit RGB without alpha, filled with one colour; every drawing starts from
// one.
QImage Leer(QColor farbe, int w = kBreite, int h = kHoehe) {
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}

// A frame picture: a pale inner field and a broad border with an inner and outer line and
// ornaments in the corners.
QImage Rahmen(QColor rand, QColor innen, bool holz = false) {
    QImage bild = Leer(innen);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // b is the border width; the inner field is the rounded rectangle inset by b on every side.
    const int b = 46;
    QPainterPath aussen;
    aussen.addRect(0, 0, kBreite, kHoehe);
    QPainterPath loch;
    loch.addRoundedRect(b, b, kBreite - 2 * b, kHoehe - 2 * b, 18, 18);
    // The diagonal gradient runs from a lighter shade at the top left through the given colour to
    // a darker one at the bottom right.
    QLinearGradient verlauf(0, 0, kBreite, kHoehe);
    verlauf.setColorAt(0, rand.lighter(130));
    verlauf.setColorAt(0.5, rand);
    verlauf.setColorAt(1, rand.darker(130));
    // Subtracting the rounded hole from the full rectangle leaves only the border ring to be
    // filled.
    p.fillPath(aussen.subtracted(loch), verlauf);
    if (holz) {
        std::mt19937 zufall(7);
        // Clipping to the ring keeps the grain strokes, which reach 200 pixels from their point,
        // out of the inner field.
        p.setClipPath(aussen.subtracted(loch));
        for (int i = 0; i < 140; ++i) {
            const double y = zufall() % kHoehe;
            const double x = zufall() % kBreite;
            p.setPen(QPen(rand.darker(110 + static_cast<int>(zufall() % 50)), 1 + zufall() % 2));
            QPainterPath maser;
            maser.moveTo(x - 200, y);
            maser.cubicTo(x - 60, y - 8, x + 60, y + 8, x + 200, y);
            p.drawPath(maser);
            maser.translate(0, 0);
            QPainterPath senk;
            senk.moveTo(x, y - 200);
            senk.cubicTo(x - 8, y - 60, x + 8, y + 60, x, y + 200);
            p.drawPath(senk);
        }
        // Clipping is switched off again so the lines and ornaments after this can reach into the
        // inner field.
        p.setClipping(false);
    }
    // A dark line traces the inner field's edge, a light one runs 8 pixels inside the picture's
    // outer edge.
    p.setPen(QPen(rand.darker(160), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(b, b, kBreite - 2 * b, kHoehe - 2 * b), 18, 18);
    p.setPen(QPen(rand.lighter(170), 2));
    p.drawRect(QRectF(8, 8, kBreite - 16, kHoehe - 16));
    // Corner ornaments: a small flower of four petals.
    for (const QPointF ecke :
         {QPointF(b, b), QPointF(kBreite - b, b), QPointF(b, kHoehe - b), QPointF(kBreite - b, kHoehe - b)}) {
        p.setPen(QPen(rand.darker(170), 2));
        p.setBrush(rand.lighter(150));
        for (int i = 0; i < 4; ++i) {
            p.save();
            // save and restore undo translate and rotate, so every petal is placed from the corner
            // point: at 45, 135, 225 and 315 degrees, each an ellipse from 4 to 28 pixels out
            // along its axis.
            p.translate(ecke);
            p.rotate(45 + 90 * i);
            p.drawEllipse(QRectF(4, -7, 24, 14));
            p.restore();
        }
        // A circle in the inner colour, radius 7, covers the petals' inner ends as the flower's
        // centre.
        p.setBrush(innen);
        p.drawEllipse(ecke, 7, 7);
    }
    return bild;
}

// Draws one leaf of half-length groesse centred at mitte and turned by winkel degrees: two
// mirrored cubic curves form the blade, the midrib runs 0.3 groesse past the base as a stalk, and
// five pairs of side veins start at thirds of groesse.
void Blatt(QPainter& p, QPointF mitte, double groesse, double winkel, QColor farbe) {
    p.save();
    p.translate(mitte);
    p.rotate(winkel);
    QPainterPath blatt;
    blatt.moveTo(-groesse, 0);
    blatt.cubicTo(-groesse / 2, -groesse * 0.7, groesse / 2, -groesse * 0.7, groesse, 0);
    blatt.cubicTo(groesse / 2, groesse * 0.7, -groesse / 2, groesse * 0.7, -groesse, 0);
    p.setPen(QPen(farbe.darker(140), 1.5));
    p.setBrush(farbe);
    p.drawPath(blatt);
    p.drawLine(QPointF(-groesse * 1.3, 0), QPointF(groesse, 0));
    for (int i = -2; i <= 2; ++i) {
        const double x = i * groesse / 3.0;
        p.drawLine(QPointF(x, 0), QPointF(x + groesse / 4, -groesse / 3));
        p.drawLine(QPointF(x, 0), QPointF(x + groesse / 4, groesse / 3));
    }
    p.restore();
}

// An autumn picture: a warm vertical gradient with 60 scattered leaves.
QImage Herbst() {
    QImage bild = Leer(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient himmel(0, 0, 0, kHoehe);
    himmel.setColorAt(0, QColor(255, 244, 214));
    himmel.setColorAt(1, QColor(250, 214, 160));
    p.fillRect(bild.rect(), himmel);
    std::mt19937 zufall(11);
    const QColor farben[] = {QColor(214, 96, 30), QColor(190, 50, 30), QColor(230, 160, 40), QColor(140, 90, 40),
                             QColor(200, 130, 30)};
    for (int i = 0; i < 60; ++i) {
        // Each leaf sets its own opacity of 0.55 to 0.94, so overlapping leaves show through one
        // another.
        p.setOpacity(0.55 + (zufall() % 40) / 100.0);
        // Leaf half-length 14 to 35 pixels, any whole-degree angle, one of five autumn colours.
        Blatt(p, QPointF(zufall() % kBreite, zufall() % kHoehe), 14 + zufall() % 22, zufall() % 360,
              farben[zufall() % 5]);
    }
    return bild;
}

// A snowflake in the painter's current pen: six arms 60 degrees apart and r long, each with two
// twigs at 0.6 r, 0.3 r long and 0.6 radians off the arm.
void Flocke(QPainter& p, QPointF mitte, double r) {
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        const QPointF ende = mitte + QPointF(r * std::cos(a), r * std::sin(a));
        p.drawLine(mitte, ende);
        const QPointF ast = mitte + QPointF(0.6 * r * std::cos(a), 0.6 * r * std::sin(a));
        p.drawLine(ast, ast + QPointF(0.3 * r * std::cos(a + 0.6), 0.3 * r * std::sin(a + 0.6)));
        p.drawLine(ast, ast + QPointF(0.3 * r * std::cos(a - 0.6), 0.3 * r * std::sin(a - 0.6)));
    }
}

QImage Winter() {
    QImage bild = Leer(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient himmel(0, 0, 0, kHoehe);
    himmel.setColorAt(0, QColor(170, 200, 235));
    himmel.setColorAt(1, QColor(235, 244, 252));
    p.fillRect(bild.rect(), himmel);
    // The hill path is closed along the bottom edge, so fillPath covers everything below the
    // curve, which runs from y 470 at the left to 430 at the right.
    QPainterPath huegel;
    huegel.moveTo(0, kHoehe);
    huegel.lineTo(0, 470);
    huegel.cubicTo(200, 400, 350, 520, 520, 460);
    huegel.cubicTo(650, 420, 720, 450, kBreite, 430);
    huegel.lineTo(kBreite, kHoehe);
    p.fillPath(huegel, Qt::white);
    std::mt19937 zufall(5);
    // 70 flakes, kept above y 440 and so mostly over the sky; each gets a white pen with alpha 170
    // to 249, width 1.5 to 2.4 and a radius of 5 to 18.
    for (int i = 0; i < 70; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 170 + zufall() % 80), 1.5 + (zufall() % 10) / 10.0));
        Flocke(p, QPointF(zufall() % kBreite, zufall() % 440), 5 + zufall() % 14);
    }
    return bild;
}

// Horizontal planks 100 pixels high, six of them over the 600 rows.
QImage Holz() {
    QImage bild = Leer(QColor(222, 184, 135));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    std::mt19937 zufall(3);
    const int brett = 100;
    for (int y = 0; y < kHoehe; y += brett) {
        QLinearGradient verlauf(0, y, 0, y + brett);
        // t darkens each plank's gradient by 0 to 19 in every channel so neighbouring planks
        // differ.
        const int t = static_cast<int>(zufall() % 20);
        verlauf.setColorAt(0, QColor(230 - t, 192 - t, 140 - t));
        verlauf.setColorAt(1, QColor(205 - t, 165 - t, 115 - t));
        p.fillRect(QRect(0, y, kBreite, brett), verlauf);
        for (int i = 0; i < 14; ++i) {
            p.setPen(QPen(QColor(160, 115, 70, 60 + zufall() % 60), 1));
            // Each of the 14 grain lines lies 6 to 93 pixels into its plank and wavers by up to 4
            // pixels at control points every 100 pixels.
            const double yy = y + 6 + zufall() % (brett - 12);
            QPainterPath maser;
            maser.moveTo(0, yy);
            for (int x = 0; x <= kBreite; x += 100) {
                maser.quadTo(x + 50, yy + static_cast<double>(zufall() % 9) - 4, x + 100, yy);
            }
            p.drawPath(maser);
        }
        // A dark seam along the plank's top edge and one vertical joint at x 150 to 649.
        p.setPen(QPen(QColor(120, 80, 45), 2));
        p.drawLine(0, y, kBreite, y);
        const int fuge = static_cast<int>(150 + zufall() % 500);
        p.drawLine(fuge, y, fuge, y + brett);
    }
    return bild;
}

// Brushed metal: a diagonal grey gradient with a narrow bright band around its middle, then faint
// horizontal streaks.
QImage Aluminium() {
    QImage bild = Leer(Qt::white);
    QPainter p(&bild);
    QLinearGradient verlauf(0, 0, kBreite, kHoehe);
    verlauf.setColorAt(0, QColor(232, 234, 238));
    verlauf.setColorAt(0.45, QColor(196, 200, 206));
    verlauf.setColorAt(0.55, QColor(214, 218, 224));
    verlauf.setColorAt(1, QColor(180, 184, 190));
    p.fillRect(bild.rect(), verlauf);
    std::mt19937 zufall(13);
    for (int y = 0; y < kHoehe; y += 2) {
        // On every second row one streak, light or dark at random, alpha 18 to 37, starting at x 0
        // to 199 and 300 to 799 pixels long.
        const int hell = static_cast<int>(zufall() % 2);
        p.setPen(QColor(hell ? 255 : 120, hell ? 255 : 124, hell ? 255 : 130, 18 + zufall() % 20));
        const int x = static_cast<int>(zufall() % 200);
        p.drawLine(x, y, x + 300 + static_cast<int>(zufall() % 500), y);
    }
    return bild;
}

// Watercolour: 26 soft blots on off-white paper.
QImage Aquarell() {
    QImage bild = Leer(QColor(252, 250, 245));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    std::mt19937 zufall(17);
    const QColor farben[] = {QColor(150, 190, 240), QColor(240, 170, 190), QColor(180, 225, 170), QColor(250, 215, 140),
                             QColor(200, 170, 230)};
    for (int i = 0; i < 26; ++i) {
        const QPointF mitte(zufall() % kBreite, zufall() % kHoehe);
        const double r = 70 + zufall() % 130;
        QColor farbe = farben[zufall() % 5];
        // The radial gradient fades each blot from alpha 120 at the centre through 70 at 70
        // percent of the radius to 0 at the rim, so blots blend where they overlap; the ellipse is
        // 0.8 to 1.19 times as wide as high.
        QRadialGradient fleck(mitte, r);
        farbe.setAlpha(120);
        fleck.setColorAt(0, farbe);
        farbe.setAlpha(70);
        fleck.setColorAt(0.7, farbe);
        farbe.setAlpha(0);
        fleck.setColorAt(1, farbe);
        p.setPen(Qt::NoPen);
        p.setBrush(fleck);
        p.drawEllipse(mitte, r * (0.8 + (zufall() % 40) / 100.0), r);
    }
    return bild;
}

// A teddy bear sitting, centred at mitte, about 300 * s pixels high.
void Baer(QPainter& p, QPointF mitte, double s) {
    // Coordinates are unscaled units around mitte: the ears reach up to -155 and the feet down to
    // 132, so the bear is about 290 units tall. Shapes go back to front: feet, body and arms, then
    // belly and soles over them, then the ears with light insides before the head, which covers
    // the ears' lower halves.
    const QColor fell(150, 95, 50);
    const QColor hell(222, 180, 130);
    p.save();
    p.translate(mitte);
    p.scale(s, s);
    p.setPen(QPen(fell.darker(150), 3));
    p.setBrush(fell);
    p.drawEllipse(QPointF(-80, 100), 42, 32);  // feet
    p.drawEllipse(QPointF(80, 100), 42, 32);
    p.drawEllipse(QPointF(0, 40), 95, 100);   // body
    p.drawEllipse(QPointF(-95, 10), 30, 55);  // arms
    p.drawEllipse(QPointF(95, 10), 30, 55);
    p.setBrush(hell);
    p.drawEllipse(QPointF(0, 55), 55, 65);  // belly
    p.drawEllipse(QPointF(-92, 108), 20, 16);
    p.drawEllipse(QPointF(92, 108), 20, 16);
    p.setBrush(fell);
    p.drawEllipse(QPointF(-62, -125), 30, 30);  // ears
    p.drawEllipse(QPointF(62, -125), 30, 30);
    p.setBrush(hell);
    p.drawEllipse(QPointF(-62, -125), 16, 16);
    p.drawEllipse(QPointF(62, -125), 16, 16);
    p.setBrush(fell);
    p.drawEllipse(QPointF(0, -75), 80, 72);  // head
    p.setBrush(hell);
    p.drawEllipse(QPointF(0, -52), 36, 28);  // snout
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 15));
    p.drawEllipse(QPointF(0, -62), 12, 9);    // nose
    p.drawEllipse(QPointF(-30, -95), 9, 10);  // eyes
    p.drawEllipse(QPointF(30, -95), 9, 10);
    // Small white highlights sit up and to the right of each eye's centre.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(-27, -98), 3, 3);
    p.drawEllipse(QPointF(33, -98), 3, 3);
    p.setPen(QPen(QColor(30, 20, 15), 3));
    p.setBrush(Qt::NoBrush);
    // drawArc angles are in sixteenths of a degree: starting at 180 degrees and sweeping 180 draws
    // each small circle's lower half, and the two halves meet under the nose.
    p.drawArc(QRectF(-16, -58, 16, 16), 180 * 16, 180 * 16);  // mouth
    p.drawArc(QRectF(0, -58, 16, 16), 180 * 16, 180 * 16);
    p.restore();
}

// A heart with its point 0.95 r below mitte and its notch 0.45 r above; the second curve mirrors
// the first.
QPainterPath Herz(QPointF mitte, double r) {
    QPainterPath herz;
    herz.moveTo(mitte + QPointF(0, r * 0.95));
    herz.cubicTo(mitte + QPointF(-r * 1.4, -r * 0.1), mitte + QPointF(-r * 0.9, -r * 1.25),
                 mitte + QPointF(0, -r * 0.45));
    herz.cubicTo(mitte + QPointF(r * 0.9, -r * 1.25), mitte + QPointF(r * 1.4, -r * 0.1), mitte + QPointF(0, r * 0.95));
    return herz;
}

// Fills the whole picture with a vertical gradient. Its painter ends with the function, before the
// caller opens its own painter on the same picture, since a picture takes only one active painter
// at a time.
void HellerGrund(QImage& bild, QColor oben, QColor unten) {
    QPainter p(&bild);
    QLinearGradient verlauf(0, 0, 0, bild.height());
    verlauf.setColorAt(0, oben);
    verlauf.setColorAt(1, unten);
    p.fillRect(bild.rect(), verlauf);
}

QImage BaerBild(int w, int h, double s) {
    QImage bild = Leer(Qt::white, w, h);
    HellerGrund(bild, QColor(255, 250, 235), QColor(240, 230, 205));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // Centred across, lowered by 20 times s.
    Baer(p, QPointF(w / 2.0, h / 2.0 + 20 * s), s);
    return bild;
}

QImage BaerMitSprechblase(int w, int h, double s) {
    QImage bild = Leer(Qt::white, w, h);
    HellerGrund(bild, QColor(235, 248, 255), QColor(215, 235, 250));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    Baer(p, QPointF(w * 0.36, h * 0.6), s);
    // The speech bubble covers the upper right: 55 to 95 percent of the width, 8 to 36 percent of
    // the height.
    const QRectF blase(w * 0.55, h * 0.08, w * 0.4, h * 0.28);
    QPainterPath pfad;
    pfad.addRoundedRect(blase, 30 * s, 30 * s);
    QPainterPath spitze;
    spitze.moveTo(blase.left() + blase.width() * 0.2, blase.bottom() - 2);
    spitze.lineTo(w * 0.47, h * 0.42);
    spitze.lineTo(blase.left() + blase.width() * 0.38, blase.bottom() - 2);
    p.setPen(QPen(QColor(60, 60, 90), 3 * s));
    p.setBrush(Qt::white);
    // Uniting bubble and tail gives one outline, so no line crosses the tail's base; the tail
    // starts 2 pixels above the bubble's bottom so the two shapes overlap.
    p.drawPath(pfad.united(spitze));
    QFont schrift("Liberation Sans");
    // The text size follows s: 44 pixels at s = 1, 35 at 0.8.
    schrift.setPixelSize(static_cast<int>(44 * s));
    schrift.setBold(true);
    p.setFont(schrift);
    p.setPen(QColor(31, 11, 143));
    p.drawText(blase, Qt::AlignCenter, "Hallo!");
    return bild;
}

QImage BaerAufHerz(int w, int h, double s) {
    QImage bild = Leer(Qt::white, w, h);
    HellerGrund(bild, QColor(255, 240, 245), QColor(250, 220, 230));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient centre sits left of the heart's centre, so the heart looks lit from the left.
    QRadialGradient rot(QPointF(w / 2.0 - 40 * s, h * 0.55), 260 * s);
    rot.setColorAt(0, QColor(250, 90, 110));
    rot.setColorAt(1, QColor(190, 20, 50));
    p.setPen(QPen(QColor(150, 10, 40), 3 * s));
    p.setBrush(rot);
    p.drawPath(Herz(QPointF(w / 2.0, h * 0.6), 240 * s));
    // The bear is drawn after the heart, at 0.8 of s, so it sits on top.
    Baer(p, QPointF(w / 2.0, h * 0.5), s * 0.8);
    return bild;
}

QImage Himmel(int w, int h) {
    QImage bild = Leer(Qt::white, w, h);
    HellerGrund(bild, QColor(70, 140, 220), QColor(190, 225, 250));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    std::mt19937 zufall(23);
    for (int wolke = 0; wolke < 6; ++wolke) {
        // Six clouds centred at y 40 to 40 + h/2 - 1, each made of seven soft puffs scattered up
        // to 70 pixels sideways and 20 up or down, 25 to 54 in radius and 1.4 times as wide as
        // high.
        const QPointF mitte(zufall() % w, 40 + zufall() % (h / 2));
        for (int i = 0; i < 7; ++i) {
            const QPointF teil =
                mitte + QPointF(static_cast<double>(zufall() % 140) - 70, static_cast<double>(zufall() % 40) - 20);
            const double r = 25 + zufall() % 30;
            QRadialGradient weiss(teil, r);
            weiss.setColorAt(0, QColor(255, 255, 255, 230));
            weiss.setColorAt(1, QColor(255, 255, 255, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(weiss);
            p.drawEllipse(teil, r * 1.4, r);
        }
    }
    return bild;
}

QImage KleinerBaerMitRahmen(int w, int h) {
    // The frame is painted over a finished bear picture at scale 0.6.
    QImage bild = BaerBild(w, h, 0.6);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // A 14-pixel pen centred 7 pixels in reaches the picture's edge; a thin light line follows 20
    // pixels in.
    p.setPen(QPen(QColor(120, 80, 45), 14));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(7, 7, w - 14, h - 14), 16, 16);
    p.setPen(QPen(QColor(200, 160, 110), 3));
    p.drawRoundedRect(QRectF(20, 20, w - 40, h - 40), 10, 10);
    return bild;
}

// A quality of -1 leaves Qt's default; a failure is reported on stderr and returned as false.
bool Speichern(const QImage& bild, const QString& datei, const char* format, int qualitaet = -1) {
    if (!bild.save(datei, format, qualitaet)) {
        std::fprintf(stderr, "Kann %s nicht schreiben\n", datei.toUtf8().constData());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The QGuiApplication exists before any painting, since QPainter text and fonts need one.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: zindor_bilder_erzeugen <Ordner zudevav/resources>\n");
        return 1;
    }
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    const QString h = ordner + "/hintergruende/";
    const QString b = ordner + "/beispielbilder/";
    // ok &= still runs every Speichern after a failure, so one unwritable file does not stop the
    // rest; any failure makes the exit code 1.
    bool ok = true;
    ok &= Speichern(Rahmen(QColor(40, 80, 190), QColor(240, 246, 255)), h + "RAHMENBLAU.png", "PNG");
    ok &= Speichern(Rahmen(QColor(190, 30, 40), QColor(255, 244, 242)), h + "RAHMENROT.png", "PNG");
    ok &= Speichern(Rahmen(QColor(235, 130, 170), QColor(255, 245, 250)), h + "RAHMENROSA.png", "PNG");
    ok &= Speichern(Rahmen(QColor(150, 100, 55), QColor(252, 246, 236), true), h + "RAHMENHOLZ.png", "PNG");
    ok &= Speichern(Rahmen(QColor(235, 200, 40), QColor(255, 253, 235)), h + "RAHMENGELB.png", "PNG");
    ok &= Speichern(Herbst(), h + "HERBST.png", "PNG");
    ok &= Speichern(Winter(), h + "WINTER.png", "PNG");
    ok &= Speichern(Holz(), h + "HOLZ.png", "PNG");
    ok &= Speichern(Leer(Qt::white), h + "WEISS.png", "PNG");
    ok &= Speichern(Aluminium(), h + "ALUMINIUM.png", "PNG");
    ok &= Speichern(Aquarell(), h + "AQUARELL.png", "PNG");
    ok &= Speichern(BaerBild(kBreite, kHoehe, 1.2), h + "BAER.png", "PNG");
    ok &= Speichern(BaerMitSprechblase(kBreite, kHoehe, 1.0), h + "BAERMITSPRECHBLASE.png", "PNG");
    ok &= Speichern(BaerAufHerz(kBreite, kHoehe, 1.0), h + "BAERAUFHERZ.png", "PNG");

    ok &= Speichern(Himmel(640, 480), b + "Bild_Himmel.jpg", "JPG", 85);
    // Names with umlauts are built from UTF-8 so the file names keep them.
    ok &= Speichern(BaerAufHerz(320, 240, 0.4), b + QString::fromUtf8("Bild_kleiner Bär auf Herz.jpg"), "JPG", 85);
    ok &=
        Speichern(BaerMitSprechblase(640, 480, 0.8), b + QString::fromUtf8("Bild_Bär mit Sprechblase.jpg"), "JPG", 85);
    ok &=
        Speichern(KleinerBaerMitRahmen(320, 240), b + QString::fromUtf8("Bild_kleiner Bär mit Rahmen.jpg"), "JPG", 85);
    // The 64 by 64 white picture is converted to 24-bit RGB before it is written as BMP.
    ok &= Speichern(Leer(Qt::white, 64, 64).convertToFormat(QImage::Format_RGB888), b + "Bild_weiss.bmp", "BMP");
    return ok ? 0 : 1;
}
