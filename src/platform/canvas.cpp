#include "platform/canvas.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>

QColor ToQColor(COLOR color)
{
    return QColor(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF));
}

COLOR FromQColor(const QColor &color)
{
    return MakeColor(color.red(), color.green(), color.blue());
}

namespace {

using SPAN = long long; // coordinates and sizes in a width that int arithmetic cannot overflow

// The part of [left, right) x [top, bottom) that lies on an image of that size.
std::optional<QRect> ClipToImage(SPAN left, SPAN top, SPAN right, SPAN bottom, int width, int height)
{
    left = std::max<SPAN>(left, 0);
    top = std::max<SPAN>(top, 0);
    right = std::min<SPAN>(right, width);
    bottom = std::min<SPAN>(bottom, height);
    if (right <= left || bottom <= top)
        return std::nullopt;
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

// The pen patterns, as on-off runs in pixels.
struct PEN_PATTERN {
    int on;
    int period;
};

PEN_PATTERN PatternOf(PEN_STYLE style)
{
    switch (style) {
    case PEN_DASH:
        return {18, 24};
    case PEN_DOT:
        return {3, 6};
    default:
        return {1, 1};
    }
}

// The source column (or row) under the centre of each of `to` destination pixels, the first of
// them `first` pixels into the destination.
void SourceIndices(SPAN first, int count, SPAN to, SPAN from, std::vector<int> &out)
{
    // The products stay far inside 64 bits: a span is below 2^33 and a picture side below 2^29.
    out.resize(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const SPAN offset = first + i;
        out[std::size_t(i)] = int(std::min((2 * offset + 1) * from / (2 * to), from - 1));
    }
}

// Scales the part of a picture stretched over a destination of destWidth x destHeight that
// starts at (firstX, firstY) of it and is width x height large.
QImage ScaledPart(const QImage &source, SPAN destWidth, SPAN destHeight, SPAN firstX, SPAN firstY,
                  int width, int height)
{
    QImage scaled(width, height, QImage::Format_RGB32);
    if (scaled.isNull())
        return {};
    std::vector<int> columns, rows;
    SourceIndices(firstX, width, destWidth, source.width(), columns);
    SourceIndices(firstY, height, destHeight, source.height(), rows);
    for (int j = 0; j < height; ++j) {
        const QRgb *from = reinterpret_cast<const QRgb *>(source.constScanLine(rows[std::size_t(j)]));
        QRgb *to = reinterpret_cast<QRgb *>(scaled.scanLine(j));
        for (int i = 0; i < width; ++i)
            to[i] = from[columns[std::size_t(i)]];
    }
    return scaled;
}

} // namespace

const QFont &CanvasFont()
{
    static const QFont font = [] {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(11);
        f.setStyleStrategy(QFont::NoAntialias);
        return f;
    }();
    return font;
}

QImage StretchPicture(const QImage &picture, int width, int height)
{
    if (picture.isNull() || width <= 0 || height <= 0)
        return {};
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    if (source.isNull())
        return {};
    if (source.size() == QSize(width, height))
        return source;
    return ScaledPart(source, width, height, 0, 0, width, height);
}

CANVAS::CANVAS(QImage &target) : target(target) {}

CANVAS::~CANVAS()
{
    Flush();
}

void CANVAS::Flush()
{
    if (painter) {
        painter->end();
        painter.reset();
    }
}

QPainter &CANVAS::Painter()
{
    if (!painter) {
        painter = std::make_unique<QPainter>(&target);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setRenderHint(QPainter::TextAntialiasing, false);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->setFont(CanvasFont());
    }
    return *painter;
}

// Fills the visible part of [left, right) x [top, bottom) with one colour, replacing what is there.
void CANVAS::FillSpan(long long left, long long top, long long right, long long bottom, COLOR color)
{
    if (target.isNull())
        return;
    std::optional<QRect> area = ClipToImage(left, top, right, bottom, Width(), Height());
    if (!area)
        return;
    QPainter &p = Painter();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor fill = ToQColor(color);
    const QRect hole = covered & *area;
    if (hole.isEmpty()) {
        p.fillRect(*area, fill);
        return;
    }
    // The bands above and below the covered area, then those left and right of it.
    if (hole.top() > area->top())
        p.fillRect(QRect(area->left(), area->top(), area->width(), hole.top() - area->top()), fill);
    if (hole.bottom() < area->bottom())
        p.fillRect(QRect(area->left(), hole.bottom() + 1, area->width(), area->bottom() - hole.bottom()), fill);
    if (hole.left() > area->left())
        p.fillRect(QRect(area->left(), hole.top(), hole.left() - area->left(), hole.height()), fill);
    if (hole.right() < area->right())
        p.fillRect(QRect(hole.right() + 1, hole.top(), area->right() - hole.right(), hole.height()), fill);
}

void CANVAS::InvertSpan(long long left, long long top, long long right, long long bottom)
{
    if (target.isNull())
        return;
    std::optional<QRect> area = ClipToImage(left, top, right, bottom, Width(), Height());
    if (!area)
        return;
    QPainter &p = Painter();
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.fillRect(*area, Qt::black);
    p.setCompositionMode(QPainter::CompositionMode_Source);
}

// One edge of a rectangle outline in a patterned pen: the pixels from..to-1 along the edge, at
// the fixed coordinate across it; the pattern starts at from.
void CANVAS::PatternedEdge(bool horizontal, long long fixed, long long from, long long to)
{
    const PEN_PATTERN pattern = PatternOf(penStyle);
    const SPAN limit = horizontal ? Width() : Height();
    const SPAN across = horizontal ? Height() : Width();
    if (fixed < 0 || fixed >= across)
        return;
    SPAN first = std::max<SPAN>(from, 0);
    SPAN last = std::min<SPAN>(to, limit);
    SPAN pos = first;
    while (pos < last) {
        SPAN phase = (pos - from) % pattern.period;
        if (phase >= pattern.on) {
            pos += pattern.period - phase;
            continue;
        }
        SPAN runEnd = std::min<SPAN>(pos + (pattern.on - phase), last);
        if (horizontal)
            FillSpan(pos, fixed, runEnd, fixed + 1, penColor);
        else
            FillSpan(fixed, pos, fixed + 1, runEnd, penColor);
        pos = runEnd;
    }
}

void CANVAS::FillRect(int left, int top, int right, int bottom)
{
    FillSpan(left, top, right, bottom, brushColor);
}

void CANVAS::Rectangle(int left, int top, int right, int bottom)
{
    const SPAN l = left, t = top, r = right, b = bottom;
    if (penStyle == PEN_CLEAR) {
        FillSpan(l, t, r - 1, b - 1, brushColor);
        return;
    }
    if (r <= l || b <= t)
        return;
    FillSpan(l + 1, t + 1, r - 1, b - 1, brushColor);
    if (penStyle == PEN_SOLID) {
        FillSpan(l, t, r, t + 1, penColor);
        FillSpan(l, b - 1, r, b, penColor);
        FillSpan(l, t, l + 1, b, penColor);
        FillSpan(r - 1, t, r, b, penColor);
        return;
    }
    PatternedEdge(true, t, l, r);
    PatternedEdge(true, b - 1, l, r);
    PatternedEdge(false, l, t, b);
    PatternedEdge(false, r - 1, t, b);
}

const QFontMetrics &CANVAS::Metrics() const
{
    if (!metrics)
        metrics = target.isNull() ? std::make_unique<QFontMetrics>(CanvasFont())
                                  : std::make_unique<QFontMetrics>(CanvasFont(), &target);
    return *metrics;
}

QSize CANVAS::TextExtent(const std::string &text) const
{
    if (text.empty())
        return QSize(0, 0);
    return QSize(Metrics().horizontalAdvance(QString::fromLatin1(text.data(), qsizetype(text.size()))),
                 Metrics().height());
}

namespace {

// The board shows few texts (pile names and numbers) over and over, so each is drawn once into
// a picture of its box on its background and then copied. The glyphs sit at whole pixels, so
// the copy shows exactly what drawing the text in place shows.
constexpr std::size_t MAX_TEXT_PICTURE_LENGTH = 256;
constexpr std::size_t MAX_TEXT_PICTURES = 256;

// The text's box on the background, drawn as TextOut draws it; null for a box of no size.
// Nullptr for a text too long to keep.
const QImage *TextPicture(const std::string &text, COLOR background, const QFontMetrics &metrics,
                          const QImage &like)
{
    if (text.size() > MAX_TEXT_PICTURE_LENGTH)
        return nullptr;
    static std::unordered_map<std::string, QImage> pictures;
    std::string key(reinterpret_cast<const char *>(&background), sizeof background);
    key += text;
    auto found = pictures.find(key);
    if (found != pictures.end())
        return &found->second;

    const QString shown = QString::fromLatin1(text.data(), qsizetype(text.size()));
    const int width = metrics.horizontalAdvance(shown), height = metrics.height();
    QImage box;
    if (width > 0 && height > 0) {
        box = QImage(width, height, QImage::Format_RGB32);
        if (box.isNull())
            return nullptr;
        box.setDotsPerMeterX(like.dotsPerMeterX());
        box.setDotsPerMeterY(like.dotsPerMeterY());
        box.fill(ToQColor(background));
        QPainter p(&box);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(CanvasFont());
        p.setPen(Qt::black);
        p.drawText(QPoint(0, metrics.ascent()), shown);
    }
    if (pictures.size() >= MAX_TEXT_PICTURES)
        pictures.clear();
    return &pictures.emplace(std::move(key), std::move(box)).first->second;
}

} // namespace

void CANVAS::TextOut(int x, int y, const std::string &text)
{
    if (target.isNull() || text.empty())
        return;
    if (const QImage *picture = TextPicture(text, brushColor, Metrics(), target)) {
        if (picture->isNull())
            return;
        std::optional<QRect> area = ClipToImage(x, y, SPAN(x) + picture->width(), SPAN(y) + picture->height(),
                                                Width(), Height());
        if (!area)
            return;
        QPainter &p = Painter();
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(area->topLeft(), *picture,
                    QRect(int(area->left() - SPAN(x)), int(area->top() - SPAN(y)), area->width(), area->height()));
        return;
    }
    const QString shown = QString::fromLatin1(text.data(), qsizetype(text.size()));
    const QFontMetrics &metrics = Metrics();
    const SPAN right = SPAN(x) + metrics.horizontalAdvance(shown);
    const SPAN bottom = SPAN(y) + metrics.height();
    std::optional<QRect> box = ClipToImage(x, y, right, bottom, Width(), Height());
    if (!box)
        return;
    FillSpan(x, y, right, bottom, brushColor);
    // The box lies partly on the image, so x and y are within a text's size of it.
    QPainter &p = Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setClipRect(*box);
    p.setPen(Qt::black);
    p.drawText(QPoint(x, y + metrics.ascent()), shown);
    p.setClipping(false);
    p.setCompositionMode(QPainter::CompositionMode_Source);
}

void CANVAS::StretchDraw(int left, int top, int right, int bottom, const QImage &picture)
{
    if (target.isNull())
        return;
    if (copyMode == COPY_DEST_INVERT) {
        InvertSpan(left, top, right, bottom);
        return;
    }
    if (picture.isNull())
        return;
    std::optional<QRect> area = ClipToImage(left, top, right, bottom, Width(), Height());
    if (!area)
        return;
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    if (source.isNull())
        return;
    const QImage scaled = ScaledPart(source, SPAN(right) - left, SPAN(bottom) - top,
                                     SPAN(area->left()) - left, SPAN(area->top()) - top,
                                     area->width(), area->height());
    if (scaled.isNull())
        return;
    QPainter &p = Painter();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(area->topLeft(), scaled);
}

void CANVAS::CopyRect(int destLeft, int destTop, int destRight, int destBottom, const QImage &picture, int srcLeft,
                      int srcTop, int srcRight, int srcBottom)
{
    if (target.isNull())
        return;
    if (copyMode == COPY_DEST_INVERT) {
        InvertSpan(destLeft, destTop, destRight, destBottom);
        return;
    }
    if (picture.isNull())
        return;
    // Pixel for pixel: where the two rectangles differ in size, the smaller size is copied.
    const SPAN width = std::min(SPAN(destRight) - destLeft, SPAN(srcRight) - srcLeft);
    const SPAN height = std::min(SPAN(destBottom) - destTop, SPAN(srcBottom) - srcTop);
    if (width <= 0 || height <= 0)
        return;
    // Destination pixels whose source lies on the picture and which lie on the image.
    const SPAN shiftX = SPAN(destLeft) - srcLeft, shiftY = SPAN(destTop) - srcTop;
    const SPAN left = std::max<SPAN>(destLeft, shiftX);
    const SPAN top = std::max<SPAN>(destTop, shiftY);
    const SPAN right = std::min<SPAN>(destLeft + width, shiftX + picture.width());
    const SPAN bottom = std::min<SPAN>(destTop + height, shiftY + picture.height());
    std::optional<QRect> area = ClipToImage(left, top, right, bottom, Width(), Height());
    if (!area)
        return;
    QImage converted;
    if (picture.format() != QImage::Format_RGB32) {
        converted = picture.convertToFormat(QImage::Format_RGB32);
        if (converted.isNull())
            return;
    }
    const QImage &source = converted.isNull() ? picture : converted;
    const QRect from(int(area->left() - shiftX), int(area->top() - shiftY), area->width(), area->height());
    QPainter &p = Painter();
    if (p.compositionMode() != QPainter::CompositionMode_Source)
        p.setCompositionMode(QPainter::CompositionMode_Source);
    // A whole picture goes by the painter's plain copy; a part of one by its source rectangle.
    if (from == source.rect())
        p.drawImage(area->topLeft(), source);
    else
        p.drawImage(area->topLeft(), source, from);
}
