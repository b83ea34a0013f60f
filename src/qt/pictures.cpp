/*
 * Draws the game's pictures with QPainter and hands them out as cached pixmaps. ArtPixmap keys a
 * static cache on the picture and the pixel size asked for. On the first request at a size, it
 * makes a transparent pixmap, scales the painter from the design size given by ArtSize to that
 * size, and lets DrawArt pick the drawing routine. Each routine draws in its own fixed design box,
 * so one drawing serves every size. References handed out stay valid, since std::map keeps its
 * entries in place as others are added.
 */
#include "qt/pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <map>
#include <tuple>

namespace qtfront {

namespace {

// --- Title: the name over two skaters on a faded ice surface (500 x 400) ---

void DrawIce(QPainter& p) {
  // Near white above the 0.45 stop and bluer below it, over the full 400-pixel height.
  QLinearGradient ice(0, 0, 0, 400);
  ice.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  ice.setColorAt(0.45, QColor(0xF3, 0xF8, 0xFC));
  ice.setColorAt(1, QColor(0xD9, 0xE8, 0xF4));
  p.fillRect(QRectF(0, 0, 500, 400), ice);

  // Faint markings of a rink seen from the side, as if under the ice.
  p.setPen(QPen(QColor(0x2E, 0x6E, 0xC8, 40), 6));
  // The line runs 10 pixels past each edge, so no end of it shows.
  p.drawLine(QPointF(-10, 300), QPointF(510, 262));
  p.setPen(QPen(QColor(0xD0, 0x30, 0x30, 30), 2));
  p.drawEllipse(QPointF(250, 330), 150, 34);

  // Skate scratches.
  p.setPen(QPen(QColor(0x9C, 0xB8, 0xD2, 70), 1));
  // Each scratch is a start, a quadratic control point and an end, drawn as one curve by the loop
  // below.
  const QPointF scratches[][3] = {
      {{20, 260}, {140, 236}, {260, 250}},  {{300, 372}, {380, 350}, {490, 356}},
      {{40, 350}, {120, 380}, {230, 366}},  {{260, 214}, {350, 200}, {470, 222}},
      {{120, 300}, {220, 284}, {330, 306}}, {{10, 210}, {60, 196}, {130, 204}},
  };
  for (const auto& s : scratches) {
    QPainterPath path(s[0]);
    path.quadTo(s[1], s[2]);
    p.drawPath(path);
  }
}

// One skater facing right in a deep stride, stick on the ice, blade near
// (196, 194); built from round-capped limbs so the outline reads as one
// silhouette.
QPainterPath SkaterPath() {
  QPainterPath body;
  // Strokes a polyline and unites it into the body, so overlapping limbs leave no inner seams; it
  // needs at least one point, since the path starts at the first.
  auto limb = [&body](std::initializer_list<QPointF> points, qreal width) {
    QPainterPath line(*points.begin());
    for (auto it = points.begin() + 1; it != points.end(); ++it) line.lineTo(*it);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    body = body.united(stroker.createStroke(line));
  };
  QPainterPath torso;  // leaning well forward, back straight
  torso.addPolygon(QPolygonF({{50, 106}, {84, 56}, {104, 58}, {114, 80}, {78, 122}}));
  torso.closeSubpath();
  body = body.united(torso);
  // Stroking the torso's own outline at width 10 with round joins rounds its sharp corners off by
  // 5 pixels.
  limb({{50, 106}, {84, 56}, {104, 58}, {114, 80}, {78, 122}, {50, 106}}, 10);
  body.addEllipse(QPointF(116, 44), 12, 12.5);   // helmet
  limb({{110, 50}, {100, 60}}, 12);              // neck
  limb({{70, 112}, {106, 146}, {98, 184}}, 19);  // front leg, knee bent
  limb({{60, 112}, {30, 148}, {0, 174}}, 18);    // back leg, pushing off
  limb({{100, 62}, {116, 82}, {124, 98}}, 10);   // top arm
  limb({{92, 66}, {114, 100}, {134, 124}}, 10);  // bottom arm
  limb({{120, 92}, {170, 194}, {196, 194}}, 5);  // stick and blade
  limb({{84, 190}, {116, 190}}, 6);              // front skate
  limb({{-14, 176}, {10, 186}}, 6);              // back skate
  return body;
}

void DrawSkaters(QPainter& p) {
  const QPainterPath skater = SkaterPath();
  const QColor shade(0x5E, 0x7E, 0xA2, 125);
  const QColor shadow(0x6E, 0x8C, 0xAB, 40);

  // The transform is combined with the painter's current one, so ArtPixmap's scaling still
  // applies; save and restore undo the transform, pen and brush before the next skater.
  auto place = [&](QTransform at) {
    p.save();
    p.setTransform(at, true);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    // The shadow sits just under the blades, which lie near y 190 to 194.
    p.drawEllipse(QPointF(70, 198), 84, 7);
    p.setBrush(shade);
    p.drawPath(skater);
    p.restore();
  };
  place(QTransform().translate(22, 150));
  // The second skater, mirrored and a little smaller, races the first for the puck.
  place(QTransform().translate(482, 172).scale(-0.9, 0.9));
  // The puck at (262, 348) lies between the two blades: the first skater's blade at (196, 194)
  // lands at (218, 344).
  p.setBrush(QColor(0x3C, 0x4C, 0x60, 170));
  p.drawEllipse(QPointF(262, 348), 7, 3);
}

void DrawName(QPainter& p) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setItalic(true);
  font.setPixelSize(74);
  font.setLetterSpacing(QFont::PercentageSpacing, 96);
  const QString name = QStringLiteral("Tarvolink");
  const qreal width = QFontMetricsF(font).horizontalAdvance(name);
  // The name keeps 30 pixels clear on each side: a measured width of 550 gives int(74 * 440 / 550)
  // = 59 pixels.
  if (width > 440) font.setPixelSize(int(74 * 440 / width));

  QPainterPath text;
  text.addText(0, 0, font, name);
  const QRectF box = text.boundingRect();
  // The text is centred on x 250 with its bottom edge at y 112, whatever font size was chosen.
  text.translate(250 - box.center().x(), 112 - box.bottom());

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x10, 0x28, 0x48, 45));
  // Drawn first, so the halo and the fill cover all but its offset edge.
  p.drawPath(text.translated(3, 4));

  // The 6-pixel pen straddles the outline, and the fill drawn next covers its inner half, so a
  // 3-pixel white halo shows around the letters.
  p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(text);

  // Spans from the text's top to its bottom at y 112, so the colours fit the glyphs at any font
  // size.
  QLinearGradient fill(0, 112 - box.height(), 0, 112);
  fill.setColorAt(0, QColor(0x2F, 0x6F, 0xB4));
  fill.setColorAt(1, QColor(0x0E, 0x2C, 0x5A));
  p.setPen(QPen(QColor(0x0A, 0x20, 0x44), 1));
  p.setBrush(fill);
  p.drawPath(text);

  // Two sweater stripes under the name.
  p.setPen(Qt::NoPen);
  // Both stripes are centred on x 250: 70 + 360 / 2 = 250 and 100 + 300 / 2 = 250.
  p.setBrush(QColor(0xC8, 0x22, 0x2C));
  p.drawRect(QRectF(70, 124, 360, 4));
  p.setBrush(QColor(0x1C, 0x44, 0x8C));
  p.drawRect(QRectF(100, 132, 300, 3));
}

void DrawTitle(QPainter& p) {
  DrawIce(p);
  DrawSkaters(p);
  DrawName(p);
}

// --- Rink: plan of an ice rink with goals at the left and right (497 x 265) ---

constexpr qreal kRinkW = 497, kRinkH = 265;
// The 3-pixel inset keeps the 3-pixel board stroke inside the picture.
constexpr QRectF kRinkBoards(3, 3, kRinkW - 6, kRinkH - 6);
constexpr qreal kCornerRadius = 64;
constexpr qreal kMidY = kRinkH / 2;
constexpr qreal kGoalLineX = 30;  // from either end
constexpr qreal kBlueLineX = 187;
constexpr qreal kCircleR = 36;

const QColor kRed(0xD2, 0x24, 0x2C);
const QColor kBlue(0x1E, 0x4F, 0xB8);

// Draws a mark twice: as given and mirrored across the centre red line.
template <class Draw>
void BothEnds(QPainter& p, Draw draw) {
  draw();
  p.save();
  p.translate(kRinkW, 0);
  p.scale(-1, 1);
  draw();
  p.restore();
}

void DrawFaceoffCircle(QPainter& p, QPointF centre) {
  p.setPen(QPen(kRed, 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, kCircleR, kCircleR);
  // On the circle's top and bottom, two 6-pixel marks at x ± 6 point away from the centre.
  for (qreal side : {-1.0, 1.0}) {  // hash marks
    for (qreal dx : {-6.0, 6.0}) {
      const qreal y = centre.y() + side * kCircleR;
      p.drawLine(QPointF(centre.x() + dx, y), QPointF(centre.x() + dx, y + side * 6));
    }
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawEllipse(centre, 4, 4);
}

void DrawGoal(QPainter& p) {
  // Crease: a light blue half circle in front of the goal line.
  QPainterPath crease;
  crease.moveTo(kGoalLineX, kMidY - 16);
  // The arc runs clockwise from the top through the right to the bottom, so the crease bulges into
  // the rink; closing the path runs back along the goal line.
  crease.arcTo(QRectF(kGoalLineX - 16, kMidY - 16, 32, 32), 90, -180);
  crease.closeSubpath();
  p.setPen(QPen(kRed, 1.5));
  p.setBrush(QColor(0x9C, 0xC8, 0xF0));
  p.drawPath(crease);

  // Net: a frame behind the goal line with its mesh.
  const QRectF net(kGoalLineX - 10, kMidY - 10, 10, 20);
  p.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.6));
  p.setBrush(QColor(0xFF, 0xFF, 0xFF));
  p.drawRect(net);
  for (qreal y = net.top() + 3; y < net.bottom(); y += 3)
    p.drawLine(QPointF(net.left(), y), QPointF(net.right(), y));
  for (qreal x = net.left() + 3; x < net.right(); x += 3)
    p.drawLine(QPointF(x, net.top()), QPointF(x, net.bottom()));
  // The frame covers three sides and leaves the side on the goal line open, facing the rink.
  p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::SquareCap));
  p.drawLine(net.topRight(), net.topLeft());
  p.drawLine(net.topLeft(), net.bottomLeft());
  p.drawLine(net.bottomLeft(), net.bottomRight());
}

void DrawRink(QPainter& p) {
  // The grey shows only in the corners the rounded boards leave.
  p.fillRect(QRectF(0, 0, kRinkW, kRinkH), QColor(0xE4, 0xE8, 0xEC));
  QPainterPath boards;
  boards.addRoundedRect(kRinkBoards, kCornerRadius, kCornerRadius);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF6, 0xFA, 0xFD));
  p.drawPath(boards);

  p.save();
  // Every line below spans the full height; the clip ends each one at the boards and their rounded
  // corners.
  p.setClipPath(boards);
  BothEnds(p, [&] {
    // Set on every call, since DrawGoal and DrawFaceoffCircle leave other pens and brushes behind.
    p.setPen(QPen(kRed, 2));
    p.drawLine(QPointF(kGoalLineX, 0), QPointF(kGoalLineX, kRinkH));
    p.setPen(QPen(kBlue, 6));
    p.drawLine(QPointF(kBlueLineX, 0), QPointF(kBlueLineX, kRinkH));
    for (qreal y : {kMidY - 66, kMidY + 66}) {
      // Circles are centred at x 80 and y 66.5 or 198.5.
      DrawFaceoffCircle(p, QPointF(kGoalLineX + 50, y));
      p.setPen(Qt::NoPen);
      p.setBrush(kRed);
      p.drawEllipse(QPointF(kBlueLineX + 14, y), 4, 4);  // neutral-zone dots
    }
    DrawGoal(p);
  });
  // Drawn after both ends, so the centre line at x 248.5 lies over them.
  p.setPen(QPen(kRed, 5));
  p.drawLine(QPointF(kRinkW / 2, 0), QPointF(kRinkW / 2, kRinkH));
  p.setPen(QPen(kBlue, 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(kRinkW / 2, kMidY), kCircleR, kCircleR);
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  p.drawEllipse(QPointF(kRinkW / 2, kMidY), 3.5, 3.5);
  p.restore();

  // Boards with a yellow kick plate line inside.
  p.setBrush(Qt::NoBrush);
  // Drawn after the clip is undone, so the whole 3-pixel stroke shows.
  p.setPen(QPen(QColor(0x3A, 0x3E, 0x44), 3));
  p.drawPath(boards);
  p.setPen(QPen(QColor(0xE8, 0xC0, 0x30), 1));
  // The radius shrinks by the same 2.5 as the rectangle, so the line stays parallel to the boards.
  p.drawRoundedRect(kRinkBoards.adjusted(2.5, 2.5, -2.5, -2.5), kCornerRadius - 2.5,
                    kCornerRadius - 2.5);
}

// --- Crown: a small golden crown (125 x 77) ---

void DrawCrown(QPainter& p) {
  QPainterPath body;
  const QPointF outline[] = {{18, 58}, {9, 16},  {26, 40}, {38, 24},  {50, 38}, {62.5, 6},
                             {75, 38}, {87, 24}, {99, 40}, {116, 16}, {107, 58}};
  body.moveTo(outline[0]);
  for (const QPointF& point : outline) body.lineTo(point);
  body.closeSubpath();

  QLinearGradient gold(0, 6, 0, 72);
  gold.setColorAt(0, QColor(0xFF, 0xF1, 0x9A));
  gold.setColorAt(0.5, QColor(0xE9, 0xB8, 0x24));
  gold.setColorAt(1, QColor(0xA8, 0x74, 0x0C));
  const QPen edge(QColor(0x7A, 0x52, 0x06), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

  p.setPen(edge);
  p.setBrush(gold);
  p.drawPath(body);
  // Points 1, 3, 5, 7 and 9 are the five crown tips.
  for (int tip : {1, 3, 5, 7, 9}) p.drawEllipse(outline[tip], 4.5, 4.5);
  // The band is drawn after the body, so it covers the body's bottom edge.
  p.drawRoundedRect(QRectF(14, 56, 97, 16), 4, 4);  // the band

  p.setPen(QPen(QColor(0x55, 0x30, 0x00, 120), 1));
  struct Jewel {
    qreal x;
    QColor colour;
  };
  for (const Jewel& jewel :
       {Jewel{34, QColor(0x1E, 0x6A, 0xC8)}, Jewel{62.5, QColor(0xC8, 0x1E, 0x2E)},
        Jewel{91, QColor(0x1E, 0x9A, 0x4A)}}) {
    p.setBrush(jewel.colour);
    // Only the middle jewel is wider, 6 pixels across its half-width instead of 4.5.
    p.drawEllipse(QPointF(jewel.x, 64), jewel.x == 62.5 ? 6 : 4.5, 4.5);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xFF, 0xFF, 110));  // a glint on the band
  p.drawRoundedRect(QRectF(18, 58, 89, 3), 1.5, 1.5);
}

void DrawArt(QPainter& p, ui::Art art) {
  switch (art) {
    case ui::Art::Title:
      return DrawTitle(p);
    case ui::Art::Rink:
      return DrawRink(p);
    case ui::Art::Crown:
      return DrawCrown(p);
    case ui::Art::None:
      return;
  }
}

}  // namespace

// ArtPixmap scales by these sizes, so each must match the box its routine draws in.
QSize ArtSize(ui::Art art) {
  switch (art) {
    case ui::Art::Title:
      return {500, 400};
    case ui::Art::Rink:
      return {497, 265};
    case ui::Art::Crown:
      return {125, 77};
    case ui::Art::None:
      break;
  }
  return {};
}

const QPixmap& ArtPixmap(ui::Art art, QSize size) {
  static std::map<std::tuple<ui::Art, int, int>, QPixmap> cache;
  QPixmap& pixmap = cache[{art, size.width(), size.height()}];
  // An empty size leaves a null pixmap in the cache and returns it unpainted.
  if (pixmap.isNull() && !size.isEmpty()) {
    pixmap = QPixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSize design = ArtSize(art);
    // A crown asked for at 250 x 154 is scaled by 2 both ways.
    painter.scale(qreal(size.width()) / design.width(), qreal(size.height()) / design.height());
    DrawArt(painter, art);
  }
  return pixmap;
}

}  // namespace qtfront
